/*
 * Implements the ports command: it lists the serial devices found under a device folder, with
 * their access state. It then lists where each named port of the link library's port map leads.
 * Every device, whether found directly or reached through a port value, is described through
 * SerialDevices::Inspect and the same Describe text. The device list is printed before the port
 * map loads, so it appears even if the map fails.
 */
#include "CommandArguments.h"
#include "Commands.h"
#include "ToolExit.h"
#include "link/KabixPortMap.h"
#include "link/SerialDevices.h"

#include <iostream>

namespace {

constexpr const char* kUsage =
    "Usage: tf10ctl ports [--dev-folder DIR]\n"
    "Lists the serial devices present (serial/by-id/*, ttyUSB*, ttyACM*, and the ttyS* that\n"
    "answer), where each port of the settings leads now (the link library's port map for\n"
    "COM1 to COM9, USB0, USB1 and the PABX ports), and whether you may open each device; for a\n"
    "device you may not open it names its group and the command that lets you in.\n"
    "  --dev-folder DIR  where the devices are looked for (default: /dev)\n";

// Pairs a numeric port code, used as the key into the port map, with the name printed for it.
struct PortName {
    int code;
    const char* name;
};

// Lists the ports in the order they are printed. Codes 1 to 11 are the serial and USB ports, and
// codes 20, 30 and 40 are the PABX ports.
constexpr PortName kPorts[] = {
    {1, "COM1"},  {2, "COM2"},      {3, "COM3"},      {4, "COM4"},        {5, "COM5"},
    {6, "COM6"},  {7, "COM7"},      {8, "COM8"},      {9, "COM9"},        {10, "USB0"},
    {11, "USB1"}, {20, "PABX_SVC"}, {30, "PABX_CTI"}, {40, "PABX_TCPIP"},
};

// "-> TARGET: group G, you may open it", or what keeps the user out.
std::string Describe(const SerialDevices::State& state) {
    // Gives the text printed after a device path.
    if (!state.present)
        return ": not present";
    std::string text =
        state.target.empty() || state.target == state.path ? std::string() : " -> " + state.target;
    text += ": group " + state.group;
    // When the device cannot be opened, the output names its group and adds the advice from
    // AccessAdvice.
    if (!state.mayOpen)
        return text + ", you may not open it; " + SerialDevices::AccessAdvice(state);
    return text +
           (state.answers ? ", you may open it" : ", you may open it, but no terminal answers");
}

void ListDevices(const SerialDevices& devices) {
    std::cout << "Serial devices:\n";
    const std::vector<std::string> present = devices.Present();
    // If no device is found, the list prints "none found" instead of staying empty.
    if (present.empty())
        std::cout << "  none found\n";
    for (const std::string& path : present)
        std::cout << "  " << path << Describe(SerialDevices::Inspect(path, true)) << '\n';
}

std::string DescribeValue(const std::string& value) {
    // An empty device means the port value is not a device, so it is shown as a network address
    // without inspecting anything.
    const std::string device = SerialDevices::DeviceOf(value);
    if (device.empty())
        return value + " (a network address)";
    const std::string describe = Describe(SerialDevices::Inspect(device, true));
    // When the value names a device other than itself, that device is added in parentheses before
    // the description.
    return value == device ? value + describe : value + " (" + device + ")" + describe;
}

void ListPorts(const KabixPortMap& map) {
    std::cout << "Ports (the link library's port map):\n";
    for (const PortName& port : kPorts) {
        std::string name = port.name;
        // The name is padded with spaces to 12 characters so the values line up. For example,
        // "PABX_TCPIP" gets two spaces.
        name.resize(12, ' ');
        std::string value;
        // When Value fails, value holds the text printed after "leads nowhere".
        if (map.Value(port.code, value))
            std::cout << "  " << name << DescribeValue(value) << '\n';
        else
            std::cout << "  " << name << "leads nowhere: " << value << '\n';
    }
}

} // namespace

int RunPorts(const std::vector<std::string>& arguments) {
    CommandArguments args;
    std::string error;
    if (!args.Parse(arguments, {"--dev-folder"}, error))
        return Fail(kExitUsage, error);
    if (args.Help()) {
        std::cout << kUsage;
        return kExitOk;
    }
    if (!args.Positionals().empty())
        return Fail(kExitUsage, "ports takes no file (see tf10ctl ports --help)");
    ListDevices(SerialDevices(args.Value("--dev-folder", "/dev")));
    const KabixPortMap map;
    // A map that failed to load ends the command with kExitFailure, after the device list has
    // already been printed.
    if (!map.LoadError().empty())
        return Fail(kExitFailure, map.LoadError());
    ListPorts(map);
    return kExitOk;
}
