// Loads arbitrary bytes as a document and saves the data set again; the saved document must
// read back to the same data set and save to the same bytes.
#include "app/CTF10CfApp.h"
#include "data/CData_All.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

struct Files {
    std::string input;
    std::string output;
    std::string again;
};

const Files& TheFiles() {
    static const Files files = [] {
        // A memory file system where there is one: every save syncs its file.
        std::string pattern =
            access("/dev/shm", W_OK) == 0 ? "/dev/shm/tf10-fuzz-XXXXXX" : "/tmp/tf10-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        const std::string dir = pattern;
        // Serve both parts, as a program that is configurator and phonebook at once.
        TheApp().m_bAppCfg = 1;
        TheApp().m_bAppDialName = 1;
        return Files{dir + "/in.Qvl", dir + "/out.Qvl", dir + "/again.Qvl"};
    }();
    return files;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::unique_ptr<CData_All> Load(const std::string& path) {
    auto data = std::make_unique<CData_All>(TheApp().NewDataSetDefaults());
    CData::SetFile(path);
    data->MoveFile(0, 0, TheApp().Documents());
    return data;
}

void Save(CData_All& data, const std::string& path) {
    CData::SetFile(path);
    if (data.MoveFile(1, 0, TheApp().Documents()) != 1)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const Files& files = TheFiles();
    std::ofstream(files.input, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    std::unique_ptr<CData_All> data = Load(files.input);
    data->Validate();
    Save(*data, files.output);

    std::unique_ptr<CData_All> again = Load(files.output);
    if (!again->operator==(*data))
        std::abort();
    Save(*again, files.again);
    if (ReadAll(files.again) != ReadAll(files.output))
        std::abort();
    return 0;
}
