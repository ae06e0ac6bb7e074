/*
 * Implements `tf10ctl emulate`, which plays the telephone described by a document. RunEmulate
 * parses and checks the options into an Options record, loads the edition for the document,
 * switches on both parts, and writes the port entry into the environment variable that the link
 * library reads. Serve then wires a notification pump, the link layer and a TelephoneEmulator on
 * the Qt event loop, loads the document, installs the PIN, faults and a report handler, opens the
 * link and runs until SIGINT or SIGTERM quits the loop. The environment must be set before the
 * link opens, and the pump is detached before the emulator and the link are closed.
 */
#include "EmulateCommand.h"

#include "CommandArguments.h"
#include "DocumentFiles.h"
#include "SignalPipe.h"
#include "ToolExit.h"
#include "ToolSession.h"
#include "link/CLayerPP_Kabix.h"
#include "link/TelephoneEmulator.h"
#include "link/TransferSession.h"
#include "phonetype/PhoneTypeCode.h"
#include "platform/NotificationPump.h"
#include "platform/QtTimerHost.h"
#include "types/CData_Types.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <type_traits>
#include <unistd.h>

namespace {

constexpr const char* kUsage =
    "Usage: tf10ctl emulate --doc DOC (--device DEV | --listen HOST:PORT) [options]\n"
    "Plays the telephone that DOC describes: answers the configurator's transfers over a\n"
    "serial device or a TCP port, one after another, until SIGINT or SIGTERM.\n"
    "  --doc DOC           the telephone's data set (type, OEM and firmware from its version)\n"
    "  --device DEV        a serial device, as a port map entry (/dev/ttyUSB0@115200)\n"
    "  --listen HOST:PORT  accept the configurator's TCP connection on HOST:PORT; port 0\n"
    "                      takes a free port, which the line \"emulating ... on\n"
    "                      listen:HOST:PORT\" names\n"
    "  --pin PIN           the configuration PIN, four characters (default: the telephone's\n"
    "                      factory PIN)\n"
    "  --save-to OUT       write the data set to OUT after every transfer that moved blocks\n"
    "  --edition RCC|DIR   edition resource file (Res_Pb.rcc) or edition folder holding\n"
    "                      strings.txt (default: the folder beside the program named after\n"
    "                      the document's OEM, else editions/ORVEX)\n"
    "Faults, for trying the configurator's repeat and error handling:\n"
    "  --loss P            leave a received block unanswered with probability P (0 to 1)\n"
    "  --corrupt P         damage a sent frame on the line with probability P: the\n"
    "                      configurator's link drops it (bad check sum) and it repeats\n"
    "  --nak P             refuse a block (except the PIN block) with probability P\n"
    "  --delay MS          send every answer MS milliseconds late\n"
    "  --drop-after N      drop the link once, right after the Nth received block\n"
    "  --seed S            seed of the fault choices (default 1): same seed, same faults\n"
    "Exit codes: 0 stopped by a signal, 1 failed, 2 wrong command line.\n";

// The link library's port that the emulator answers on; the port map points it at the device.
constexpr int kPort = 1;
// Set by RunEmulate before Serve runs, and rewritten by PinChosenPort once a free port has been
// chosen.
constexpr const char* kPortVariable = "KABIX_COM1";

// An empty pin, saveTo or edition means the option was not given.
struct Options {
    std::string document;
    std::string portEntry;
    std::string pin;
    std::string saveTo;
    std::string edition;
    TelephoneEmulator::Faults faults;
};

// The whole text must be a number in [0, 1]: "0.25" passes, while "1.5", "0.5x" and "" fail.
bool ParseProbability(const std::string& text, double& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0 && value <= 1;
}

// Takes the whole text as a non-negative integer; a value too large for Number fails as out of
// range, and "-3" or "12ms" are refused.
template <typename Number> bool ParseCount(const std::string& text, Number& value) {
    Number parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    if constexpr (std::is_signed_v<Number>) {
        if (parsed < 0)
            return false;
    }
    value = parsed;
    return true;
}

// The last colon splits off the port, so the host may contain colons but must not be empty:
// "localhost:0" passes, while ":80" and "h:70000" fail.
bool IsHostAndPort(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    int port = 0;
    return colon != std::string::npos && colon > 0 && ParseCount(text.substr(colon + 1), port) &&
           port >= 0 && port <= 65535;
}

// With port 0 the system chose the port at the first open. The emulator listens again after
// every link, so the port map entry is pinned to the chosen port for the next opens; the entry
// as it now stands is what the emulator announces.
std::string PinChosenPort(const std::string& portEntry, int chosenPort) {
    if (chosenPort <= 0 || !portEntry.starts_with("listen:") || !portEntry.ends_with(":0"))
        return portEntry;
    const std::string pinned =
        portEntry.substr(0, portEntry.size() - 1) + std::to_string(chosenPort);
    ::setenv(kPortVariable, pinned.c_str(), 1);
    return pinned;
}

bool ReadFaults(const CommandArguments& args, TelephoneEmulator::Faults& faults,
                std::string& error) {
    // The table checks the three probability options alike, and each pointer writes straight into
    // faults.
    const struct {
        const char* option;
        double* value;
    } probabilities[] = {
        {"--loss", &faults.loss}, {"--corrupt", &faults.corrupt}, {"--nak", &faults.nak}};
    for (const auto& probability : probabilities) {
        if (args.Has(probability.option) &&
            !ParseProbability(args.Value(probability.option), *probability.value)) {
            error = std::string(probability.option) + " takes a probability from 0 to 1";
            return false;
        }
    }
    // Only options that were given are parsed, so faults keeps its defaults for the rest.
    if (args.Has("--delay") && !ParseCount(args.Value("--delay"), faults.delayMs)) {
        error = "--delay takes a number of milliseconds";
        return false;
    }
    if (args.Has("--drop-after") && !ParseCount(args.Value("--drop-after"), faults.dropAfter)) {
        error = "--drop-after takes a number of blocks";
        return false;
    }
    if (args.Has("--seed") && !ParseCount(args.Value("--seed"), faults.seed)) {
        error = "--seed takes a number from 0 to 4294967295";
        return false;
    }
    return true;
}

bool ReadOptions(const CommandArguments& args, Options& options, std::string& error) {
    if (!args.Positionals().empty()) {
        error = "unexpected argument '" + args.Positionals().front() + "'";
        return false;
    }
    options.document = args.Value("--doc");
    if (options.document.empty()) {
        error = "emulate needs --doc DOC";
        return false;
    }
    // Equal answers mean both or neither were given; exactly one is required.
    if (args.Has("--device") == args.Has("--listen")) {
        error = "emulate needs either --device DEV or --listen HOST:PORT";
        return false;
    }
    if (args.Has("--listen") && !IsHostAndPort(args.Value("--listen"))) {
        error = "--listen takes HOST:PORT with a port from 0 (any free port) to 65535";
        return false;
    }
    // A listen address gets the "listen:" prefix, while a device entry is used as written, such as
    // "/dev/ttyUSB0@115200".
    options.portEntry =
        args.Has("--listen") ? "listen:" + args.Value("--listen") : args.Value("--device");
    if (options.portEntry.empty()) {
        error = "--device takes a device";
        return false;
    }
    options.pin = args.Value("--pin");
    // The configurator sends four characters: any other PIN would refuse every write.
    if (args.Has("--pin") && !TransferSession::IsPinText(options.pin)) {
        error = "--pin takes exactly four characters, as a telephone's PIN";
        return false;
    }
    options.saveTo = args.Value("--save-to");
    options.edition = args.Value("--edition");
    return ReadFaults(args, options.faults, error);
}

// Prints one line per transfer: the four counts, then every event that occurred, joined by commas.
// endl flushes it at once for anyone watching the output.
void PrintReport(const TelephoneEmulator::Report& report) {
    std::cout << "transfer finished: " << report.blocksReceived << " blocks received, "
              << report.requestsAnswered << " answered, " << report.blocksStored << " stored, "
              << report.refused << " refused";
    const struct {
        bool on;
        const char* text;
    } events[] = {{report.pinRejected, "PIN refused"},
                  {report.pinReset, "PIN reset"},
                  {report.chargeCounterReset, "charge counters reset"},
                  {report.firmwareUpdate, "firmware update asked"},
                  {report.configurationWritten, "configuration written"},
                  {report.phonebookWritten, "phonebook written"}};
    for (const auto& event : events)
        if (event.on)
            std::cout << ", " << event.text;
    std::cout << std::endl;
}

std::string Describe(const CData_All& data) {
    int oem = data.m_Version.m_nOemType;
    std::string oemName;
    CData_Types::OemTypeToStr(oem, oemName);
    return PhoneTypeName(data.m_Version.m_nPhoneType) + " (" + oemName + ", firmware " +
           data.m_Version.m_strVersion + ")";
}

// Runs the telephone until a signal ends the event loop.
int Serve(const Options& options) {
    // The pump and the timers run on this thread's event loop.
    NotificationPump pump;
    QtTimerHost timers;
    SetTimerHost(&timers);
    // Passed by address, and declared before link so it lives as long as the link does.
    unsigned int message = 0x8001;
    CLayerPP_Kabix link(kPort, 1, pump.Sink(), &message, 0, 0, nullptr, 0, nullptr, nullptr);
    TelephoneEmulator phone;
    // Notifications flow from the pump to the link and on to the emulator, so both ends are
    // connected before anything is opened.
    link.LinkUp(&phone);
    pump.SetReceiver(&link);

    if (!phone.LoadDocument(options.document))
        return Fail(kExitFailure, "cannot read the document '" + options.document + "'");
    if (!options.pin.empty())
        phone.SetPin(options.pin);
    phone.SetFaults(options.faults);
    // Captures options and phone by reference; both outlive the event loop. It saves only when an
    // output was named and the transfer received blocks.
    phone.SetReportHandler([&](const TelephoneEmulator::Report& report) {
        PrintReport(report);
        if (options.saveTo.empty() || report.blocksReceived == 0)
            return;
        if (phone.SaveDocument(options.saveTo))
            std::cout << "saved " << options.saveTo << std::endl;
        else
            std::cerr << "tf10ctl: cannot write '" << options.saveTo << "'" << std::endl;
    });
    SignalPipe quitOnSignal;
    // The callback only quits the event loop, which makes exec return so the clean-up below runs.
    if (!quitOnSignal.Install([] { QCoreApplication::quit(); }))
        return Fail(kExitFailure, "cannot watch for SIGINT and SIGTERM");
    // With a listen port of 0, the system picks the port at this open, and ListenPort reports it.
    if (!phone.Open())
        return Fail(kExitFailure, "cannot open the link on '" + options.portEntry + "'");
    const std::string entry = PinChosenPort(options.portEntry, link.ListenPort());
    std::cout << "emulating " << Describe(phone.Data()) << " on " << entry << std::endl;
    QCoreApplication::exec();
    // Detached first, so no notification reaches the link while the emulator and the link are
    // closing.
    pump.SetReceiver(nullptr);
    phone.Close();
    link.Close();
    std::cout << "stopped" << std::endl;
    return kExitOk;
}

} // namespace

int RunEmulate(const std::vector<std::string>& arguments) {
    CommandArguments args;
    std::string error;
    const std::set<std::string> valueOptions = {
        "--doc",  "--device",  "--listen", "--pin",   "--save-to",    "--edition",
        "--loss", "--corrupt", "--nak",    "--delay", "--drop-after", "--seed"};
    if (!args.Parse(arguments, valueOptions, error))
        return Fail(kExitUsage, error + " (see tf10ctl emulate --help)");
    if (args.Help()) {
        std::cout << kUsage;
        return kExitOk;
    }
    Options options;
    if (!ReadOptions(args, options, error))
        return Fail(kExitUsage, error + " (see tf10ctl emulate --help)");
    // An unreadable document counts as a failure, not a command-line mistake.
    if (!DocumentFiles::CheckReadable(options.document, error))
        return Fail(kExitFailure, error);

    ToolSession session;
    // The edition is chosen for this document, as the usage text describes.
    if (!session.LoadEditionFor(options.document, options.edition, error))
        return Fail(kExitFailure, error);
    // A telephone holds its configuration and its phonebook, whatever the edition serves.
    session.App().m_bAppCfg = 1;
    session.App().m_bAppDialName = 1;
    // The link library reads its port map from the environment of this process.
    ::setenv(kPortVariable, options.portEntry.c_str(), 1);
    return Serve(options);
}
