/*
 * Helpers shared by the data set tests: the editions and telephone types the parameterised tests
 * walk, fixture paths, and saving and loading a CData_All through the program-wide file name that
 * CData::SetFile sets, plus reading back the saved text and its section headers.
 */
#include "DataSetFiles.h"

#include "phonetype/PhoneTypeCode.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

const std::vector<std::string>& EditionNames() {
    static const std::vector<std::string> names{"ORVEX", "PRAVUS", "SUDERIA",
                                                "DOLEN", "KAVLAN", "MARTIX"};
    return names;
}

const std::vector<int>& PhoneTypes() {
    static const std::vector<int> types{kPhoneTF10, kPhoneTF14, kPhoneTF16,  kPhoneTF20, kPhoneTF22,
                                        kPhoneTX10, kPhoneTX14, kPhoneTX16,  kPhoneTX12, kPhoneTX08,
                                        kPhoneTX20, kPhoneTX22, kPhoneTX08U, kPhoneTX22U};
    return types;
}

std::string DocumentFixture(const std::string& name) {
    return std::string(TF10_FIXTURES_DIR) + "/documents/" + name;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string SaveDocument(CData_All& data, const std::string& path) {
    // MoveFile works on the file name set here, so this call must come first; a first argument of
    // 1 writes.
    CData::SetFile(path);
    if (data.MoveFile(1, 0, TheApp().Documents()) != 1)
        return {};
    return ReadText(path);
}

std::unique_ptr<CData_All> LoadDocument(const std::string& path) {
    auto data = std::make_unique<CData_All>();
    CData::SetFile(path);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions returning
    // void.
    EXPECT_EQ(data->MoveFile(0, 0, TheApp().Documents()), 1);
    return data;
}

std::vector<std::string> SectionNames(const std::string& text) {
    std::vector<std::string> names;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] != '[')
            continue;
        const std::size_t end = line.find(']');
        // For [Key_00000000] the ] sits at 13, giving length 12 and Key_00000000; without a ],
        // npos keeps the rest of the line.
        names.push_back(line.substr(1, end == std::string::npos ? end : end - 1));
    }
    return names;
}
