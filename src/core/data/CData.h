#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Direction of CData::MoveBlock. Plain integers on purpose: the transfer layer passes them on as
// numbers, and records compare them with ints.
namespace DataDir {
enum : int {
    FromBlock = 0,        // decode a received data block; returns bytes consumed, 0 on bad head
    ToBlock = 1,          // build a data block (byte 1 = 1); returns bytes written
    Request = 2,          // build a request block (id, 0[, index]); returns bytes written
    PhonebookOneByte = 3, // the phonebook entry's single byte 0x20; returns 1
    Acknowledge = 4,      // 0x00, then arg & 1 (1 positive, 0 negative); returns 2
};
} // namespace DataDir

// Abstract base of every data object: one record of the telephone's configuration or phonebook.
//
// An object has an id (its index within its kind, also the sort key in CData_LstData) and a name,
// the section that holds it in the document file: class word, "_", id as eight upper-case hex
// digits ("DialName_0000000A"). Every concrete class offers `void SetIndex(std::uint32_t index)`
// that sets the id and calls MakeName with its class word; its constructor calls MakeName with
// id 0.
//
// Results follow the program's convention: 1 success, 0 failure (with a trace line).
//
// Wire blocks: byte 0 block id, byte 1 1 for data / 0 for a request, byte 2 the record index where
// the kind has several records; multi-byte numbers most significant byte first; texts as a length
// byte and the characters. Block buffers handed to MoveBlock hold at least kBlockSize bytes.
class CData {
public:
    static constexpr int kBlockSize = 256;

    CData() = default;
    CData(const CData&) = default;
    CData& operator=(const CData&) = default;
    virtual ~CData();

    // Equal names (byte-wise) and equal ids. Overrides compare their fields too; an override
    // given an object of another class returns false (use dynamic_cast). Compare two objects of
    // one class, or through `const CData&`: with two different derived types C++20 finds the
    // reversed operator too and the call is ambiguous.
    virtual bool operator==(const CData& other) const;
    virtual bool operator!=(const CData& other) const;
    // A new object of the same class with the same id, name and fields; the caller owns it.
    // The base logs "NewDeepCopy() Not implemented!" and returns null.
    virtual std::unique_ptr<CData> NewDeepCopy() const;
    // Direction 0 reads the object from the program-wide file store (section = GetName()), any
    // other value writes it. Format selects an older document layout where a class has one
    // (0 = current). Returns 1, or 0 when the class cannot serve the call.
    virtual int MoveFile(int direction, int format) = 0;
    // Moves the object to or from a wire block (see DataDir). Classes pass values they do not
    // handle to the base, which builds the acknowledgement for DataDir::Acknowledge and otherwise
    // logs "MoveBlock() Not implemented!" and returns 0.
    virtual int MoveBlock(int dataDir, std::uint8_t* block, int arg);
    // One field as text, for sorting, lists and printing. The base returns "Inf <which>".
    virtual std::string GetInfo(int which) const;
    // Writes GetInfo(0 .. count-1), each followed by two blanks, as one trace line under "CData".
    virtual int TraceInfo(int count) const;
    // Converts the object; 0 means "drop it". The base logs "Transform() Not implemented!", 0.
    virtual int Transform(int arg);

    std::uint32_t GetId() const { return m_nId; }
    const std::string& GetName() const { return m_strSectionName; }

    // Sets the name to base + "_%08X" of the id.
    void MakeName(std::string_view base);

    // Sets the file name of the program-wide file store (CData_FileExRam); 1 when taken.
    static int SetFile(std::string_view path);

protected:
    std::uint32_t m_nId = 0;
    // The section name; records keep their own `Name` fields in m_strName.
    std::string m_strSectionName = "CData";
};
