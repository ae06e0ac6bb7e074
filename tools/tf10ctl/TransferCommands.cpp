/*
 * Implements the six transfer commands through one table-driven path. Each CommandInfo states
 * which documents and options its command takes and which help sections it prints.
 * RunTransferCommand parses and checks the command line. TransferCommandRun then loads the
 * edition, creates the data sets, reads the profile, reference and document, applies the link
 * options, and runs a TransferSession through a TransferRunner. The reference and output documents
 * are written only after a successful transfer. Failures map to ToolExit codes, and their messages
 * say whether the telephone may have been partly written.
 */
#include "CommandArguments.h"
#include "Commands.h"
#include "DocumentFiles.h"
#include "ToolExit.h"
#include "ToolSession.h"
#include "TransferRunner.h"
#include "data/CData_All.h"
#include "data/CData_FileExRam.h"
#include "link/TransferKind.h"
#include "link/TransferState.h"
#include "phonetype/PhoneTypeCode.h"
#include "platform/QtProfileStore.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

namespace {

// Appended to every command's --help after the synopsis and any reference or PIN section.
constexpr const char* kLinkUsage =
    "Link and timing (defaults from the settings profile):\n"
    "  --device DEV        the telephone's link as a port map entry: a device path (with @BAUD)\n"
    "                      or tcp:HOST:PORT; the link library's COM port 1 is pointed at it\n"
    "  --connection KIND   usb, com or pabx (pabx reads SystelConfig.ini in the working folder)\n"
    "  --com-port N        serial port 1 to 9 for --connection com\n"
    "  --timer-open MS     time for the link to come up\n"
    "  --timer-data MS     time for the answer to one block\n"
    "  --repeat N          repeats of an unanswered block\n"
    "  --edition RCC|DIR   the edition: a Res_Pb.rcc or an edition folder (default:\n"
    "                      editions/ORVEX beside the program, or the one named after the\n"
    "                      document's OEM)\n"
    "Exit codes: 0 done, 1 files or edition, 2 wrong command line, 3 the link could not be\n"
    "opened or did not come up, 4 the transfer failed, 5 the PIN was refused, 130 cancelled.\n";

constexpr const char* kReferenceUsage =
    "  --reference REF     what was last read from or written to this telephone: read before\n"
    "                      (a configuration write then sends only changed groups where the\n"
    "                      telephone allows it) and replaced after a configuration transfer\n";

constexpr const char* kPinUsage =
    "  --pin PIN           the telephone's configuration PIN, four characters (default: the\n"
    "                      factory PIN)\n";

// What each command does with documents.
enum class Input { None, Document, OptionalInto };
// Option makes -o mandatory. IntoOrOption accepts -o or --into, and --into also serves as the
// output when -o is absent.
enum class Output { None, Option, IntoOrOption };

// The reference, pin and phone flags decide both which options the parser accepts and which help
// sections are printed.
struct CommandInfo {
    const char* name;
    TransferCommand command;
    const char* synopsis;
    Input input;
    Output output;
    bool reference;
    bool pin;
    bool phone;
};

constexpr CommandInfo kReadConfig{
    "read-config",
    TransferCommand::ReadConfig,
    "Usage: tf10ctl read-config -o DOC [options]\n"
    "Reads the telephone's configuration and writes it as a new document DOC (replaced only\n"
    "after a successful transfer).\n"
    "  -o DOC              the document to write\n",
    Input::None,
    Output::Option,
    true,
    false,
    false};
constexpr CommandInfo kWriteConfig{
    "write-config",
    TransferCommand::WriteConfig,
    "Usage: tf10ctl write-config DOC [--pin PIN] [options]\n"
    "Writes the configuration of the document DOC to the telephone.\n",
    Input::Document,
    Output::None,
    true,
    true,
    false};
constexpr CommandInfo kReadPhonebook{
    "read-phonebook",
    TransferCommand::ReadPhonebook,
    "Usage: tf10ctl read-phonebook (-o DOC | --into DOC) [options]\n"
    "Reads the telephone's phonebook.\n"
    "  -o DOC              the document to write\n"
    "  --into DOC          replace the phonebook of this document, keeping its configuration\n"
    "                      (written back to it unless -o names another)\n",
    Input::OptionalInto,
    Output::IntoOrOption,
    false,
    false,
    false};
constexpr CommandInfo kWritePhonebook{
    "write-phonebook",
    TransferCommand::WritePhonebook,
    "Usage: tf10ctl write-phonebook DOC [options]\n"
    "Writes the phonebook of the document DOC to the telephone.\n",
    Input::Document,
    Output::None,
    false,
    false,
    false};
// The only command that takes --phone, because it reads no document that would name the telephone
// type.
constexpr CommandInfo kPinReset{
    "pin-reset",
    TransferCommand::PinReset,
    "Usage: tf10ctl pin-reset [--pin PIN] [--phone TYPE] [options]\n"
    "Resets the telephone's PIN to the factory PIN.\n"
    "  --phone TYPE        the telephone's type (default: the one last used)\n",
    Input::None,
    Output::None,
    false,
    true,
    true};
// pin is false, yet OptionsOf still admits --pin for this command so that CheckCommandLine can
// refuse it with its own message.
constexpr CommandInfo kChargeReset{
    "charge-reset",
    TransferCommand::ChargeReset,
    "Usage: tf10ctl charge-reset [options]\n"
    "Resets the telephone's call-charge counters. This reset sends no PIN (the telephone asks\n"
    "for none), so --pin is refused rather than silently ignored.\n",
    Input::None,
    Output::None,
    false,
    false,
    false};

struct LinkChoice {
    LinkKind link = LinkKind::Com;
    bool given = false;
};

// The whole text must be a decimal number within [low, high], bounds included. "12ms" fails
// because the parse stops before the end, and "+5" fails because from_chars takes no sign. On
// failure, value keeps its old contents.
bool ParseNumber(const std::string& text, int low, int high, int& value) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

// The link, timing and edition options are accepted by every command; the rest depend on the
// command's flags.
std::set<std::string> OptionsOf(const CommandInfo& info) {
    std::set<std::string> options = {"--device",     "--connection", "--com-port", "--timer-open",
                                     "--timer-data", "--repeat",     "--edition"};
    if (info.output != Output::None)
        options.insert("-o");
    if (info.input == Input::OptionalInto)
        options.insert("--into");
    if (info.reference)
        options.insert("--reference");
    // Taken from charge-reset too, only to refuse it with a clear word.
    if (info.pin || info.command == TransferCommand::ChargeReset)
        options.insert("--pin");
    if (info.phone)
        options.insert("--phone");
    return options;
}

// The checks that need no edition and no profile. Empty when the command line is usable.
std::string CheckCommandLine(const CommandInfo& info, const CommandArguments& args) {
    // A command expects either one positional document or none. With two files on a write, the
    // message names the second one, at index documents.
    const std::size_t documents = info.input == Input::Document ? 1 : 0;
    if (args.Positionals().size() > documents)
        return "unexpected argument '" + args.Positionals()[documents] + "'";
    if (args.Positionals().size() < documents)
        return std::string(info.name) + " needs a document";
    if (info.output == Output::Option && !args.Has("-o"))
        return std::string(info.name) + " needs -o DOC";
    if (info.output == Output::IntoOrOption && !args.Has("-o") && !args.Has("--into"))
        return std::string(info.name) + " needs -o DOC or --into DOC";
    // --device fixes the connection as COM port 1, so an explicit connection or port would
    // contradict it.
    if (args.Has("--device") && (args.Has("--connection") || args.Has("--com-port")))
        return "--device cannot be combined with --connection or --com-port";
    if (args.Has("--pin") && info.command == TransferCommand::ChargeReset)
        return "charge-reset sends no PIN, so a PIN given would not be checked; leave out --pin";
    if (args.Has("--pin") && !TransferSession::IsPinText(args.Value("--pin")))
        return "--pin takes exactly four characters";
    if (args.Has("--phone") && PhoneTypeFromName(args.Value("--phone")) < 0)
        return "unknown telephone type '" + args.Value("--phone") + "'";
    return {};
}

// Applies the link and timing options over the profile's values.
std::string ApplyLinkOptions(const CommandArguments& args, CTF10CfApp& app) {
    // Forcing COM and port 1 makes the transfer use the COM1 entry just placed in the environment.
    if (args.Has("--device")) {
        // The link library reads its port map from this process's environment.
        ::setenv("KABIX_COM1", args.Value("--device").c_str(), 1);
        app.m_nConnection = ConnectionFromLinkKind(LinkKind::Com);
        app.m_nComPort = 1;
    }
    const std::string connection = args.Value("--connection");
    if (connection == "usb")
        app.m_nConnection = ConnectionFromLinkKind(LinkKind::Usb);
    else if (connection == "com")
        app.m_nConnection = ConnectionFromLinkKind(LinkKind::Com);
    else if (connection == "pabx")
        app.m_nConnection = ConnectionFromLinkKind(LinkKind::Pabx);
    else if (!connection.empty())
        return "--connection takes usb, com or pabx";
    // Each entry is parsed straight into its application field. A bad value stops at the first
    // failing option with a usage error, and Run then exits without transferring.
    const struct {
        const char* option;
        int low;
        int high;
        int* value;
    } numbers[] = {
        {"--com-port", 1, 9, &app.m_nComPort},
        {"--timer-open", ProfileSettings::kTimerMin, ProfileSettings::kTimerMax, &app.m_nTimerOpen},
        {"--timer-data", ProfileSettings::kTimerMin, ProfileSettings::kTimerMax, &app.m_nTimerData},
        {"--repeat", ProfileSettings::kRepeatMin, ProfileSettings::kRepeatMax, &app.m_nRepeatData}};
    for (const auto& number : numbers)
        if (args.Has(number.option) &&
            !ParseNumber(args.Value(number.option), number.low, number.high, *number.value))
            return std::string(number.option) + " takes a number from " +
                   std::to_string(number.low) + " to " + std::to_string(number.high);
    return {};
}

// PABX mode as a PABX starts it: the link settings from SystelConfig.ini.
void EnterPabxMode(CTF10CfApp& app, CData_All& doc) {
    app.m_bSystel = 1;
    // The document takes the link settings only when SystelConfig.ini could be set as the file.
    if (CData::SetFile("SystelConfig.ini"))
        doc.MoveFileSystel();
}

// The hooks capture doc by reference, so the document must outlive every use of them by the
// application.
void ConnectDocument(CTF10CfApp& app, CData_All& doc) {
    CTF10CfApp::DocumentHooks hooks;
    hooks.storePhoneType = [&doc](int type) { doc.m_Version.m_nPhoneType = type; };
    hooks.firstModuleType = [&doc] { return doc.m_Cfg.m_VersionModule[0].m_nModuleType; };
    app.SetDocumentHooks(std::move(hooks));
}

// Names the link for error messages: the --device text in quotes, the USB or PABX link, or for
// example "COM3" for port 3.
std::string LinkName(const CTF10CfApp& app, const CommandArguments& args) {
    if (args.Has("--device"))
        return "'" + args.Value("--device") + "'";
    const auto link = TransferSession::ChooseLink(app);
    if (link == LinkKind::Usb)
        return "the USB link";
    if (link == LinkKind::Pabx)
        return "the PABX link";
    return "COM" + std::to_string(app.m_nComPort);
}

// A write cut after the telephone took some of its blocks leaves the telephone holding a mix of
// old and new values: that must never be reported as harmless.
std::string WhatWasChanged(const TransferSession& session) {
    // Example: after 5 acknowledged blocks the message reads "the telephone acknowledged 5 data
    // blocks and may now be partly written: write it again. No document was changed".
    if (session.BlocksWritten() == 0)
        return "no document was changed";
    return "the telephone acknowledged " + std::to_string(session.BlocksWritten()) +
           " data blocks and may now be partly written: write it again. No document was changed";
}

// Checks an open error first, then an early close by the far end; otherwise it reports a time-out
// that quotes the --timer-open value in use.
int ReportNoLink(const TransferSession& session, const CTF10CfApp& app, const std::string& link) {
    if (session.OpenFailed())
        return Fail(kExitNoLink, "cannot open the link on " + link + ": " + session.OpenError());
    if (session.ClosedBeforeLinkUp())
        return Fail(kExitNoLink, "the far end closed the link on " + link +
                                     " before it came up; check the device or the address");
    return Fail(kExitNoLink, "the telephone did not answer on " + link + " within " +
                                 std::to_string(app.m_nTimerOpen) +
                                 " ms; check the cable and that the telephone is on, or "
                                 "raise --timer-open");
}

int ReportFailure(TransferResult result, const TransferSession& session, const CTF10CfApp& app,
                  const std::string& link) {
    // NoLink, PinRejected and Cancelled get their own exit codes; every other result falls through
    // to kExitTransferFailed.
    switch (result) {
    case TransferResult::NoLink:
        return ReportNoLink(session, app, link);
    case TransferResult::PinRejected:
        return Fail(kExitPinRejected, "the telephone refused the PIN; nothing was written. Give "
                                      "the telephone's configuration PIN with --pin");
    case TransferResult::Cancelled:
        return Fail(kExitCancelled, "transfer cancelled; " + WhatWasChanged(session));
    default:
        break;
    }
    // A state number of zero or less means the transfer failed before any named state, which is
    // reported as "the start".
    const int state = session.FailedStateNumber();
    const std::string step = state > 0 ? TransferStateName(state) : "the start";
    return Fail(kExitTransferFailed,
                "the transfer failed at " + step +
                    " (no answer after the repeats, an unreadable block, or a telephone type or "
                    "edition this edition does not serve); " +
                    WhatWasChanged(session) +
                    ". Check the link and try again, or raise --timer-data or --repeat");
}

// Used only to word the message when writing the output files fails after a successful transfer.
bool IsWriting(TransferCommand command) {
    return command == TransferCommand::WriteConfig || command == TransferCommand::WritePhonebook;
}

// Owns the ToolSession, so the process-wide string source and application stay bound for the whole
// run. info and args are held by reference and must outlive the object.
class TransferCommandRun {
public:
    TransferCommandRun(const CommandInfo& info, const CommandArguments& args)
        : m_info(info), m_args(args) {}

    int Run();

private:
    bool LoadEdition(std::string& error);
    bool ReadInputs(std::string& error);
    bool WriteOutputs(std::string& error);
    std::string InputDocument() const;

    const CommandInfo& m_info;
    const CommandArguments& m_args;
    ToolSession m_tool;
    TransferDataSets m_data;
    // Set when the --reference file existed and was read; it decides whether the reference is a
    // copy of the document and whether the application sees it as valid.
    bool m_bRefRead = false;
};

// front() is used only after CheckCommandLine has ensured exactly one positional. The result is
// empty for commands without an input, or when --into is absent.
std::string TransferCommandRun::InputDocument() const {
    if (m_info.input == Input::Document)
        return m_args.Positionals().front();
    if (m_info.input == Input::OptionalInto)
        return m_args.Value("--into");
    return {};
}

// Checks the input document before choosing an edition from it, so a missing or unreadable file is
// reported as such. Without an input, --edition or the default edition is loaded.
bool TransferCommandRun::LoadEdition(std::string& error) {
    const std::string input = InputDocument();
    const std::string edition = m_args.Value("--edition");
    bool loaded = false;
    if (!input.empty()) {
        if (!DocumentFiles::CheckReadable(input, error))
            return false;
        loaded = m_tool.LoadEditionFor(input, edition, error);
    } else {
        loaded = m_tool.LoadEdition(
            edition.empty() ? ToolSession::EditionFolder(ToolSession::kDefaultEdition) : edition,
            error);
    }
    // A headless transfer serves both parts, whatever application the edition is.
    m_tool.App().m_bAppCfg = 1;
    m_tool.App().m_bAppDialName = 1;
    return loaded;
}

// A --reference naming a file that does not exist yet is not an error: the transfer proceeds and
// WriteOutputs may create that file.
bool TransferCommandRun::ReadInputs(std::string& error) {
    CTF10CfApp& app = m_tool.App();
    const std::string reference = m_args.Value("--reference");
    std::error_code ignored;
    // Before the document: reading recomputes the properties and stores the type through the
    // document hooks, which the document's own read then sets right.
    if (!reference.empty() && std::filesystem::exists(reference, ignored)) {
        if (!DocumentFiles::Read(reference, *m_data.ref, app.Documents(), error))
            return false;
        m_bRefRead = true;
    }
    const std::string input = InputDocument();
    if (!input.empty() && !DocumentFiles::Read(input, *m_data.doc, app.Documents(), error))
        return false;
    // With no document, the telephone type comes from --phone, or else from the type the
    // application has stored.
    if (input.empty()) {
        if (m_args.Has("--phone"))
            app.m_strPhone = m_args.Value("--phone");
        app.SelectStoredPhoneType();
    }
    // Without a reference read, the reference becomes a copy of the document but is marked not
    // valid.
    if (!m_bRefRead)
        *m_data.ref = *m_data.doc;
    app.m_bRefValid = m_bRefRead ? 1 : 0;
    return true;
}

// The reference is rewritten only for transfer kinds that set it. The document goes to -o, or else
// to --into; a command with neither writes no document.
bool TransferCommandRun::WriteOutputs(std::string& error) {
    const TransferKind kind = TransferSession::KindOf(m_info.command, m_tool.App().IsPabxLink());
    const std::string reference = m_args.Value("--reference");
    if (!reference.empty() && TransferKindSetsReference(kind) &&
        !DocumentFiles::Write(reference, *m_data.ref, m_tool.App().Documents(), error))
        return false;
    std::string output = m_args.Value("-o");
    if (output.empty() && m_info.output == Output::IntoOrOption)
        output = m_args.Value("--into");
    return output.empty() ||
           DocumentFiles::Write(output, *m_data.doc, m_tool.App().Documents(), error);
}

// Order matters: the data sets must exist before DataSetsOf and the hooks, the profile values
// before the documents and options that override them, and the link choice before PABX mode and
// the transfer kind.
int TransferCommandRun::Run() {
    std::string error;
    if (!LoadEdition(error))
        return Fail(kExitFailure, error);
    CTF10CfApp& app = m_tool.App();
    app.CreateDataSets();
    m_data = TransferSession::DataSetsOf(app);
    ConnectDocument(app, *m_data.doc);
    QtProfileStore profile(app.ProfileKeyPath());
    app.ProfileSettingsGet(profile);
    if (!ReadInputs(error))
        return Fail(kExitFailure, error);
    // After the documents: their telephone type also chooses its usual link.
    error = ApplyLinkOptions(m_args, app);
    if (!error.empty())
        return Fail(kExitUsage, error + " (see tf10ctl " + m_info.name + " --help)");
    if (TransferSession::ChooseLink(app) == LinkKind::Pabx)
        EnterPabxMode(app, *m_data.doc);
    const TransferKind kind = TransferSession::KindOf(m_info.command, app.IsPabxLink());
    // Refused before anything is sent when the current phone type's properties offer no PIN reset.
    if (m_info.command == TransferCommand::PinReset && !Props().m_bPinReset)
        return Fail(kExitTransferFailed, "the " + PhoneTypeName(app.PhoneType()) +
                                             " offers no PIN reset; nothing was sent");
    // Without --pin the data set's PIN goes: the factory PIN, as documents hold no PIN. A PIN
    // given is used also where the program would not ask for one (TX08, TX08U).
    if (m_args.Has("--pin"))
        TransferSession::SetPin(*m_data.doc, m_args.Value("--pin"));
    // Runs after SetPin, so the document it prepares from already holds the given PIN.
    TransferSession::PrepareTransferSet(kind, *m_data.doc, *m_data.trans);

    TransferRunner runner(m_info.name);
    TransferSession session(app, m_data, kind, TransferSession::ChooseLink(app), runner.Sink());
    const TransferResult result = runner.Run(session);
    // On any failure no output is written, which is what lets WhatWasChanged say that no document
    // was changed.
    if (result != TransferResult::Done) {
        const std::string link = LinkName(app, m_args);
        return ReportFailure(result, session, app, link);
    }
    if (!WriteOutputs(error))
        return Fail(kExitFailure,
                    error + (IsWriting(m_info.command) ? "; the telephone was written"
                                                       : "; the transfer itself succeeded"));
    // A fast link ends before the first progress step shows: always say that it worked.
    std::cerr << "tf10ctl: " << m_info.name << " done\n";
    return kExitOk;
}

// --help is answered before the semantic checks, so it works even on an otherwise incomplete
// command line; both parse errors and check errors end with kExitUsage.
int RunTransferCommand(const CommandInfo& info, const std::vector<std::string>& arguments) {
    CommandArguments args;
    std::string error;
    if (!args.Parse(arguments, OptionsOf(info), error))
        return Fail(kExitUsage, error + " (see tf10ctl " + info.name + " --help)");
    if (args.Help()) {
        std::cout << info.synopsis << (info.reference ? kReferenceUsage : "")
                  << (info.pin ? kPinUsage : "") << kLinkUsage;
        return kExitOk;
    }
    error = CheckCommandLine(info, args);
    if (!error.empty())
        return Fail(kExitUsage, error + " (see tf10ctl " + info.name + " --help)");
    TransferCommandRun run(info, args);
    return run.Run();
}

} // namespace

// Each public entry point only selects the command's table entry and shares the common path.
int RunReadConfig(const std::vector<std::string>& arguments) {
    return RunTransferCommand(kReadConfig, arguments);
}

int RunWriteConfig(const std::vector<std::string>& arguments) {
    return RunTransferCommand(kWriteConfig, arguments);
}

int RunReadPhonebook(const std::vector<std::string>& arguments) {
    return RunTransferCommand(kReadPhonebook, arguments);
}

int RunWritePhonebook(const std::vector<std::string>& arguments) {
    return RunTransferCommand(kWritePhonebook, arguments);
}

int RunPinReset(const std::vector<std::string>& arguments) {
    return RunTransferCommand(kPinReset, arguments);
}

int RunChargeReset(const std::vector<std::string>& arguments) {
    return RunTransferCommand(kChargeReset, arguments);
}
