// Loads arbitrary bytes as a document and saves what was read again; the saved document must
// read back to the same records and save to the same bytes.
//
// The version record and the phonebook go through the data set's own load and save (the phone
// type taken from the document, the entry count and gaps, the "no document" check). Of the
// configuration, whose hundreds of records run the same reader per kind and differ only in their
// section name, every kind's first and last record is read, saved and read again: a whole data
// set per run (some 4,500 keys, mostly second-kind module keys) would hold the fuzzer to tens
// of runs per second. The file store keeps the documents in memory: a save to disk syncs.
#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "data/CData_FileExRam.h"
#include "data/Utf8Text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A document as written in two parts: version and phonebook, and the sampled configuration.
struct SavedDocument {
    std::string main;
    std::string config;
};

// Calls visit(a's record, b's record) for the sampled records of two configurations.
template <typename Visit> void ForEachSampled(CData_AllCfg& a, CData_AllCfg& b, Visit visit) {
    const auto ends = [&](auto member) {
        visit((a.*member).front(), (b.*member).front());
        visit((a.*member).back(), (b.*member).back());
    };
    visit(a.m_Basic, b.m_Basic);
    ends(&CData_AllCfg::m_Key);
    ends(&CData_AllCfg::m_DialVip);
    ends(&CData_AllCfg::m_CallFilter);
    ends(&CData_AllCfg::m_DialFilter);
    ends(&CData_AllCfg::m_MsnPara);
    ends(&CData_AllCfg::m_AlarmCall);
    visit(a.m_AnswerMaschine, b.m_AnswerMaschine);
    visit(a.m_AnsMaschInfoText, b.m_AnsMaschInfoText);
    ends(&CData_AllCfg::m_AnsMaschPerMsn);
    ends(&CData_AllCfg::m_AnsMaschTimeType);
    visit(a.m_Tone, b.m_Tone);
    visit(a.m_VoiceMail, b.m_VoiceMail);
    visit(a.m_Audio, b.m_Audio);
    ends(&CData_AllCfg::m_VersionModule);
    ends(&CData_AllCfg::m_KeyKM2);
}

DocumentAccess WithoutConfiguration() {
    DocumentAccess access = TheApp().Documents();
    access.parts.config = false;
    return access;
}

// The data sets are built once (building one names hundreds of records); every run resets the
// parts it uses to a new document's values, so a run depends on its input only.
struct Harness {
    CData_FileExRam& store = FileStore();
    DocumentAccess access;
    CData_All fresh;
    CData_All loaded;
    CData_All again;

    Harness() : access(WithoutConfiguration()), fresh(TheApp().NewDataSetDefaults()) {
        store.UseMemoryFiles(true);
        loaded = fresh;
        again = fresh;
    }

    void Reset(CData_All& data) {
        data.m_Version = fresh.m_Version;
        data.m_DialNames = fresh.m_DialNames;
        ForEachSampled(data.m_Cfg, fresh.m_Cfg,
                       [](auto& record, auto& pristine) { record = pristine; });
    }

    void MoveConfiguration(CData_All& data, int direction) {
        if (store.Open(direction == 0 ? 1 : 0) != 1)
            std::abort();
        ForEachSampled(data.m_Cfg, data.m_Cfg,
                       [direction](auto& record, auto&) { record.MoveFile(direction, 0); });
        if (store.Close() != 1)
            std::abort();
    }

    void Load(CData_All& data, const std::string& main, const std::string& config) {
        Reset(data);
        CData::SetFile(main);
        data.MoveFile(0, 0, access);
        CData::SetFile(config);
        MoveConfiguration(data, 0);
        data.Validate();
    }

    SavedDocument Save(CData_All& data, const std::string& main, const std::string& config) {
        CData::SetFile(main);
        if (data.MoveFile(1, 0, access) != 1)
            std::abort();
        CData::SetFile(config);
        MoveConfiguration(data, 1);
        return {*store.MemoryFile(main), *store.MemoryFile(config)};
    }

    bool SameRecords(CData_All& a, CData_All& b) {
        bool same = a.m_Version.operator==(b.m_Version) && a.m_DialNames.operator==(b.m_DialNames);
        ForEachSampled(a.m_Cfg, b.m_Cfg,
                       [&same](auto& x, auto& y) { same = same && x.operator==(y); });
        return same;
    }
};

// A value read as text from a UTF-8 editor is turned into code page 1252. A reader that drops
// characters can leave such a value behind from one that was not (code page 1252 bytes that
// happen to form UTF-8 of code page 1252 letters): that document changes once more when read
// again, as designed; it is not checked.
bool ReadAsUtf8(const std::string& document) {
    std::string_view rest = document;
    std::string converted;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos &&
            Utf8Text::FromUtf8Editor(line.substr(equals + 1), converted))
            return true;
    }
    return false;
}

Harness& TheHarness() {
    static Harness& harness = *[] {
        // Serve both parts, as a program that is configurator and phonebook at once.
        TheApp().m_bAppCfg = 1;
        TheApp().m_bAppDialName = 1;
        return new Harness;
    }();
    return harness;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    Harness& harness = TheHarness();
    const std::string input(reinterpret_cast<const char*>(bytes), size);
    harness.store.SetMemoryFile("in.Qvl", input);
    // The same bytes serve the data set's load and the configuration's records.
    harness.Load(harness.loaded, "in.Qvl", "in.Qvl");
    const SavedDocument saved = harness.Save(harness.loaded, "out.Qvl", "out-cfg.Qvl");
    if (ReadAsUtf8(saved.main) || ReadAsUtf8(saved.config))
        return 0;

    harness.Load(harness.again, "out.Qvl", "out-cfg.Qvl");
    if (!harness.SameRecords(harness.again, harness.loaded))
        std::abort();
    const SavedDocument resaved = harness.Save(harness.again, "again.Qvl", "again-cfg.Qvl");
    if (resaved.main != saved.main || resaved.config != saved.config)
        std::abort();
    return 0;
}
