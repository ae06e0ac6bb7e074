/*
 * Implements the report and labels commands, which share one step that parses the command line and
 * reads the document. The report command builds a configuration report as HTML and writes it
 * either as a PDF through ReportPrintLayout or as the raw HTML. The labels command turns the
 * key-label strips for the telephone and every attached module into a PDF. The shared step tells
 * help apart from errors by returning -1, which both callers turn into kExitOk.
 */
#include "CommandArguments.h"
#include "Commands.h"
#include "DocumentFiles.h"
#include "ToolExit.h"
#include "ToolSession.h"
#include "docview/ConfigurationReport.h"
#include "docview/KeyLabelPrintLayout.h"
#include "docview/KeyLabelStrips.h"
#include "docview/ReportPrintLayout.h"

#include <QFile>
#include <fstream>
#include <iostream>
#include <memory>

namespace {

// Both usage texts end with this --edition help.
constexpr const char* kEditionHelp =
    "  --edition RCC|DIR  edition resource file (Res_Pb.rcc) or edition folder holding\n"
    "                     strings.txt (default: the folder beside the program named after\n"
    "                     the document's OEM, else editions/ORVEX)\n";

constexpr const char* kReportUsage =
    "Usage: tf10ctl report DOC (--pdf OUT.pdf | --html OUT.html) [--language CODE]\n"
    "                      [--edition RCC|DIR]\n"
    "Writes every setting of the document, grouped as the editing pages group them: keys\n"
    "with their uses and labels, MSNs, filters, alarm calls, answering machine, modules.\n"
    "Names and values are the pages' texts. PINs are never written.\n"
    "  --pdf OUT.pdf      the report as a PDF file (A4)\n"
    "  --html OUT.html    the report as an HTML page (UTF-8)\n"
    "  --language CODE    the language of the texts, e.g. UK or GER (default: the program's)\n";

constexpr const char* kLabelsUsage =
    "Usage: tf10ctl labels DOC --pdf OUT.pdf [--edition RCC|DIR]\n"
    "Writes the key-label strips of the telephone's keys and of every attached key module,\n"
    "at the real size of the label fields, to a PDF file (A4) to print and cut out.\n";

// Parses the command line and reads the document; 0 on success, else the exit code.
int OpenDocument(const std::vector<std::string>& arguments, const char* usage,
                 const std::set<std::string>& options, CommandArguments& args, ToolSession& session,
                 std::unique_ptr<CData_All>& data) {
    std::string error;
    if (!args.Parse(arguments, options, error))
        return Fail(kExitUsage, error);
    if (args.Help()) {
        std::cout << usage << kEditionHelp;
        // -1 cannot be an exit code, so it tells the caller that help was printed and the command
        // should end with kExitOk.
        return -1;
    }
    if (args.Positionals().size() != 1)
        return Fail(kExitUsage, "one document is needed (see --help)");
    const std::string& input = args.Positionals()[0];
    data = session.OpenDocument(input, args.Value("--edition"), error);
    if (!data)
        return Fail(kExitFailure, error);
    return 0;
}

// The path is turned into a QString with QFile::decodeName, so a local file name reaches Qt
// intact. Qt's error text becomes the message.
int WritePdf(PrintLayout& layout, const std::string& path) {
    QString error;
    if (!PrintLayout::WritePdf(layout, QFile::decodeName(path.c_str()), &error))
        return Fail(kExitFailure, error.toStdString());
    return kExitOk;
}

} // namespace

int RunReport(const std::vector<std::string>& arguments) {
    CommandArguments args;
    ToolSession session;
    std::unique_ptr<CData_All> data;
    const int opened = OpenDocument(arguments, kReportUsage,
                                    {"--edition", "--pdf", "--html", "--language"}, args, session,
                                    data);
    if (opened != 0)
        return opened < 0 ? kExitOk : opened;
    // Exactly one output is allowed. Giving both options, or neither, fails here with kExitUsage.
    if (args.Has("--pdf") == args.Has("--html"))
        return Fail(kExitUsage, "report needs either --pdf OUT.pdf or --html OUT.html");
    // The language is loaded after the document opens and before the report is built, so the
    // report's texts come in that language.
    session.LoadLanguage(args.Value("--language"));
    const std::string html = ConfigurationReport::Html(ConfigurationReport::Build(*data),
                                                       ConfigurationReport::Title(*data));
    if (args.Has("--pdf")) {
        ReportPrintLayout layout(QString::fromStdString(html));
        return WritePdf(layout, args.Value("--pdf"));
    }
    // The file is written in binary mode and truncated. Flushing before the check lets both a
    // failed open and a failed write show up in the stream's state.
    std::ofstream out(args.Value("--html"), std::ios::binary | std::ios::trunc);
    out << html;
    out.flush();
    if (!out)
        return Fail(kExitFailure, args.Value("--html") + ": the file could not be written");
    return kExitOk;
}

int RunLabels(const std::vector<std::string>& arguments) {
    CommandArguments args;
    ToolSession session;
    std::unique_ptr<CData_All> data;
    const int opened =
        OpenDocument(arguments, kLabelsUsage, {"--edition", "--pdf"}, args, session, data);
    if (opened != 0)
        return opened < 0 ? kExitOk : opened;
    if (!args.Has("--pdf"))
        return Fail(kExitUsage, "labels needs --pdf OUT.pdf");
    // ForAll collects the strips for the telephone's own keys and for every attached key module.
    KeyLabelPrintLayout layout(KeyLabelStrips::ForAll(*data));
    return WritePdf(layout, args.Value("--pdf"));
}
