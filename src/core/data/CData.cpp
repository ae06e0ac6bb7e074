#include "data/CData.h"

#include "common_files/Trace.h"
#include "data/BlockCursor.h"
#include "data/CData_FileExRam.h"

namespace {
constexpr std::string_view kClass = "CData";
}

CData::~CData() = default;

bool CData::operator==(const CData& other) const {
    return m_nId == other.m_nId && m_strSectionName == other.m_strSectionName;
}

bool CData::operator!=(const CData& other) const {
    return !(*this == other);
}

std::unique_ptr<CData> CData::NewDeepCopy() const {
    Trace::Line(kClass, "NewDeepCopy() Not implemented!");
    return nullptr;
}

int CData::MoveBlock(int dataDir, std::uint8_t* block, int arg) {
    if (dataDir == DataDir::Acknowledge && block != nullptr) {
        // Block id 0, then whether the telephone took the block (bit 0 of arg).
        BlockCursor cursor(block, 0);
        cursor.PutByte(0x00);
        cursor.PutByte(arg & 1);
        return cursor.Position();
    }
    Trace::Line(kClass, "MoveBlock() Not implemented!");
    return 0;
}

std::string CData::GetInfo(int which) const {
    return "Inf " + std::to_string(which);
}

int CData::TraceInfo(int count) const {
    std::string line;
    for (int i = 0; i < count; ++i) {
        line += GetInfo(i);
        line += "  ";
    }
    Trace::Line(kClass, line);
    return 1;
}

int CData::Transform(int /*arg*/) {
    Trace::Line(kClass, "Transform() Not implemented!");
    return 0;
}

// Every record of a data set is named when the set is built: the digits are formed by hand, a
// formatted print per record made building a data set noticeably slower.
void CData::MakeName(std::string_view base) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    static constexpr int kDigits = 8;
    char suffix[kDigits + 1];
    suffix[0] = '_';
    for (int i = 0; i < kDigits; ++i)
        suffix[kDigits - i] = kHex[(m_nId >> (4 * i)) & 0x0F];
    m_strSectionName.reserve(base.size() + sizeof suffix);
    m_strSectionName.assign(base);
    m_strSectionName.append(suffix, sizeof suffix);
}

int CData::SetFile(std::string_view path) {
    return FileStore().SetFileName(path);
}
