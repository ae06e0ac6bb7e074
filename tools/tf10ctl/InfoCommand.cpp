/*
 * Implements the info command: it opens one document through a ToolSession and prints its contents
 * as key=value lines. The type, OEM, firmware, key count and phonebook size come from the
 * document's data. The optional features come from the PhoneTypeProperties that Props() returns
 * once the document is open. Module counts come from the version modules in the configuration.
 */
#include "CommandArguments.h"
#include "Commands.h"
#include "DocumentFiles.h"
#include "ToolExit.h"
#include "ToolSession.h"
#include "types/CData_Types.h"

#include <iostream>
#include <memory>

namespace {

constexpr const char* kUsage =
    "Usage: tf10ctl info DOC [--edition RCC|DIR]\n"
    "Prints what a document holds as key=value lines: telephone type, OEM, firmware, key,\n"
    "MSN and phonebook counts, and for every optional group 1 when the telephone has it.\n"
    "  --edition RCC|DIR  edition resource file (Res_Pb.rcc) or edition folder holding\n"
    "                     strings.txt (default: the folder beside the program named after\n"
    "                     the document's OEM, else editions/ORVEX)\n";

// Counts the version modules whose type equals kind. If there are none, the result is 0.
int ModulesOfKind(const CData_AllCfg& cfg, int kind) {
    int count = 0;
    for (const CData_VersionModule& module : cfg.m_VersionModule)
        count += module.m_nModuleType == kind ? 1 : 0;
    return count;
}

void PrintInfo(CData_All& data) {
    // These are the telephone properties current after OpenDocument. Flags such as alarm_calls
    // describe the telephone type, not settings in the document.
    const PhoneTypeProperties& props = Props();
    const CData_AllCfg& cfg = data.m_Cfg;
    std::string phone;
    std::string oem;
    CData_Types::PhoneTypeToStr(data.m_Version.m_nPhoneType, phone);
    CData_Types::OemTypeToStr(data.m_Version.m_nOemType, oem);
    // The KM1 module counts only when the telephone type supports it and the configuration enables
    // it. If either is off, the line shows 0.
    const int km1 = props.m_bModuleKM1 && cfg.m_Basic.m_bKM1 ? 1 : 0;
    std::cout << "phone_type=" << phone << '\n'
              << "oem=" << oem << '\n'
              << "firmware=" << data.m_Version.m_strVersion << '\n'
              << "key_count=" << data.GetKeyCount() << '\n'
              << "msn_count=" << props.m_nMsnCount << '\n'
              << "phonebook_entries=" << data.m_DialNames.GetCount() << '\n'
              << "km1_module=" << km1 << '\n'
              << "km2_modules=" << ModulesOfKind(cfg, CData_VersionModule::kKM2) << '\n'
              << "answering_machine=" << props.m_bAnswerMachine << '\n'
              << "answering_machine_module="
              << ModulesOfKind(cfg, CData_VersionModule::kAnswerMachine) << '\n'
              << "alarm_calls=" << props.m_bAlarmCall << '\n'
              << "call_filters=" << props.m_bCallFilter << '\n'
              << "tone=" << props.m_bTone << '\n'
              << "voice_mail=" << props.m_bVoiceMail << '\n'
              << "audio=" << props.m_bAudio << '\n'
              << "entry_texts=" << props.m_bInfoText << '\n';
}

} // namespace

int RunInfo(const std::vector<std::string>& arguments) {
    CommandArguments args;
    std::string error;
    if (!args.Parse(arguments, {"--edition"}, error))
        return Fail(kExitUsage, error + " (see tf10ctl info --help)");
    if (args.Help()) {
        std::cout << kUsage;
        return kExitOk;
    }
    if (args.Positionals().size() != 1)
        return Fail(kExitUsage, "info needs one document (see tf10ctl info --help)");
    const std::string& input = args.Positionals()[0];
    ToolSession session;
    const auto data = session.OpenDocument(input, args.Value("--edition"), error);
    if (!data)
        return Fail(kExitFailure, error);
    PrintInfo(*data);
    return kExitOk;
}
