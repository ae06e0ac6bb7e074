// Loading and saving a full data set through the data set root: 250 phonebook entries, 62 keys
// (first-kind module attached), three second-kind key modules and the answering machine.
// Reports documents per second (items_per_second, wall-clock time: a save syncs its file); the
// in-memory case measures CPU time, as the store keeps its documents in memory there.
#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "data/CData_FileExRam.h"
#include "phonetype/PhoneTypeCode.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

std::string DocumentPath(const char* name) {
    return "/tmp/tf10-bench-" + std::to_string(::getpid()) + "-" + name + ".Qvl";
}

// A TX14 at firmware 4.00 of the ORVEX edition, serving configuration and phonebook.
void SelectTelephone() {
    CTF10CfApp& app = TheApp();
    app.m_strOem = "ORVEX";
    app.m_strCountry = "GER";
    app.m_strVersion = "4.00";
    app.m_strPhone = "TX14";
    app.m_bAppCfg = 1;
    app.m_bAppDialName = 1;
    app.DerivatToProperties(kPhoneTX14, 4000);
}

std::unique_ptr<CData_All> FullDataSet() {
    SelectTelephone();
    auto data = std::make_unique<CData_All>(TheApp().NewDataSetDefaults());
    CData_AllCfg& cfg = data->m_Cfg;
    cfg.m_Basic.m_bKM1 = 1;
    for (int i = 0; i < CData_AllCfg::kKeys; ++i) {
        cfg.m_Key[i].m_strDialKeyMsn = "0301234" + std::to_string(i);
        cfg.m_Key[i].m_strKeyName = "Key " + std::to_string(i);
    }
    for (int m = 0; m < 3; ++m)
        cfg.m_VersionModule[m].m_nModuleType = CData_VersionModule::kKM2;
    for (int i = 0; i < CData_AllCfg::kKeyKM2s; ++i)
        cfg.m_KeyKM2[i].m_strDialKeyMsn = "0409876" + std::to_string(i);
    cfg.m_AnswerMaschine.m_bActive = 1;
    cfg.m_AnswerMaschine.m_strCallDeflectionNumber = "01701234567";
    for (std::uint32_t i = 0; i < CData_AllDialName::kCapacity; ++i) {
        auto entry = std::make_unique<CData_DialName>();
        entry->SetIndex(i);
        entry->m_strName = "Name " + std::to_string(1000 + i);
        entry->m_strMsnExt = "089555" + std::to_string(i);
        entry->m_strInfotext = "Info " + std::to_string(i);
        data->m_DialNames.List().Add(std::move(entry));
    }
    data->GetKeyCount();
    return data;
}

void BM_DocumentSave(benchmark::State& state) {
    std::unique_ptr<CData_All> data = FullDataSet();
    const std::string path = DocumentPath("save");
    CData::SetFile(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(data->MoveFile(1, 0, TheApp().Documents()));
    state.SetItemsProcessed(state.iterations());
    std::remove(path.c_str());
}

void BM_DocumentLoad(benchmark::State& state) {
    std::unique_ptr<CData_All> data = FullDataSet();
    const std::string path = DocumentPath("load");
    CData::SetFile(path);
    data->MoveFile(1, 0, TheApp().Documents());
    auto loaded = std::make_unique<CData_All>(TheApp().NewDataSetDefaults());
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded->MoveFile(0, 0, TheApp().Documents()));
    if (loaded->m_DialNames.GetCount() != CData_AllDialName::kCapacity)
        state.SkipWithError("the phonebook did not load");
    state.SetItemsProcessed(state.iterations());
    std::remove(path.c_str());
}

// What opening and saving again costs: a fresh data set, load, save.
void BM_DocumentLoadSave(benchmark::State& state) {
    std::unique_ptr<CData_All> data = FullDataSet();
    const std::string input = DocumentPath("in");
    const std::string output = DocumentPath("out");
    CData::SetFile(input);
    data->MoveFile(1, 0, TheApp().Documents());
    for (auto _ : state) {
        auto loaded = std::make_unique<CData_All>(TheApp().NewDataSetDefaults());
        CData::SetFile(input);
        loaded->MoveFile(0, 0, TheApp().Documents());
        CData::SetFile(output);
        benchmark::DoNotOptimize(loaded->MoveFile(1, 0, TheApp().Documents()));
    }
    state.SetItemsProcessed(state.iterations());
    std::remove(input.c_str());
    std::remove(output.c_str());
}

// Load and save with the store in memory: the CPU work of reading and writing a document,
// without the disk (what a fuzzer's run does).
void BM_DocumentLoadSaveInMemory(benchmark::State& state) {
    std::unique_ptr<CData_All> data = FullDataSet();
    CData_FileExRam& store = FileStore();
    store.UseMemoryFiles(true);
    CData::SetFile("in.Qvl");
    data->MoveFile(1, 0, TheApp().Documents());
    for (auto _ : state) {
        auto loaded = std::make_unique<CData_All>(TheApp().NewDataSetDefaults());
        CData::SetFile("in.Qvl");
        loaded->MoveFile(0, 0, TheApp().Documents());
        CData::SetFile("out.Qvl");
        benchmark::DoNotOptimize(loaded->MoveFile(1, 0, TheApp().Documents()));
    }
    if (*store.MemoryFile("out.Qvl") != *store.MemoryFile("in.Qvl"))
        state.SkipWithError("the saved document differs from the loaded one");
    store.UseMemoryFiles(false);
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_DocumentSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DocumentLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DocumentLoadSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DocumentLoadSaveInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
