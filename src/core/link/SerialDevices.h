#pragma once

#include <string>
#include <vector>

// The serial devices of this machine as Linux names them, and what stands between the user and
// one of them: whether it is there, where a link (by-id name) leads, which group owns it and
// whether the current user may open it.
class SerialDevices {
public:
    struct State {
        std::string path;
        std::string target; // the device itself, symbolic links resolved; empty when absent
        bool present = false;
        bool mayOpen = false;
        bool answers = false; // a terminal answered (probed devices only)
        std::string group;    // owning group's name (its number when it has none)
    };

    // devFolder: where the devices are; tests point it at a folder of their own.
    explicit SerialDevices(std::string devFolder = "/dev");

    // serial/by-id/*, then ttyUSB*, ttyACM* and those ttyS* that answer as terminals (the
    // kernel makes ttyS0 to ttyS31 whether a port is there or not), each group sorted.
    std::vector<std::string> Present() const;

    // What stands between the user and the device. probe opens it to see whether the user may
    // and whether a terminal answers; without, only the file modes are asked (nothing opened).
    static State Inspect(const std::string& path, bool probe);
    // The device of a port map value ("/dev/ttyUSB0@115200" gives "/dev/ttyUSB0"); empty for
    // a network address.
    static std::string DeviceOf(const std::string& value);
    // How the user gets at a device they may not open: the group and the command that adds
    // them to it, or whom to ask when no group would help.
    static std::string AccessAdvice(const State& state);
    // The login name of the process's user (its number when it has none).
    static std::string UserName();

private:
    std::vector<std::string> Matching(const std::string& folder, const std::string& prefix,
                                      bool onlyAnswering) const;

    std::string m_devFolder;
};
