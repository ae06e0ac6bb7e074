// Loads arbitrary bytes as a document and saves the data set again; the saved document must
// read back to the same data set and save to the same bytes. The file store keeps the documents
// in memory: a save to disk syncs its file and would slow the fuzzer a hundredfold.
#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "data/CData_FileExRam.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr const char* kInput = "in.Qvl";
constexpr const char* kOutput = "out.Qvl";
constexpr const char* kAgain = "again.Qvl";

CData_FileExRam& MemoryStore() {
    static CData_FileExRam& store = [] {
        // Serve both parts, as a program that is configurator and phonebook at once.
        TheApp().m_bAppCfg = 1;
        TheApp().m_bAppDialName = 1;
        FileStore().UseMemoryFiles(true);
        return std::ref(FileStore());
    }();
    return store;
}

std::unique_ptr<CData_All> Load(const std::string& name) {
    auto data = std::make_unique<CData_All>(TheApp().NewDataSetDefaults());
    CData::SetFile(name);
    data->MoveFile(0, 0, TheApp().Documents());
    return data;
}

const std::string& Save(CData_All& data, const std::string& name) {
    CData::SetFile(name);
    if (data.MoveFile(1, 0, TheApp().Documents()) != 1 || MemoryStore().MemoryFile(name) == nullptr)
        std::abort();
    return *MemoryStore().MemoryFile(name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    CData_FileExRam& store = MemoryStore();
    store.SetMemoryFile(kInput, std::string(reinterpret_cast<const char*>(bytes), size));
    std::unique_ptr<CData_All> data = Load(kInput);
    data->Validate();
    const std::string saved = Save(*data, kOutput);

    std::unique_ptr<CData_All> again = Load(kOutput);
    if (!again->operator==(*data))
        std::abort();
    if (Save(*again, kAgain) != saved)
        std::abort();
    return 0;
}
