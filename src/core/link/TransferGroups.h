#pragma once

class CData;
class CData_All;

// The record groups that most transfer states move: which records, how many blocks, under which
// condition, and (for a configuration write) when the group may be skipped. A state of this kind
// either reads its group (request, then decode the answer, block by block) or writes it (data
// block, then wait for the acknowledgement).
struct BlockGroup {
    // true: data blocks are sent; false: requests are sent and the answers decoded.
    bool sending;
    // Non-null for a write state with the skip test: its trace line when skipped.
    const char* skipLine;
    // Extra trace line when the condition is false; may be null.
    const char* absentLine;
    // The state's condition; null means always.
    bool (*present)(const CData_All& data);
    // Number of blocks.
    int (*count)(CData_All& data);
    // The record for a block position (0 .. count - 1).
    CData& (*record)(CData_All& data, int position);
    // The record argument of MoveBlock: the position for the basic record's blocks, else the
    // record's own id.
    bool argIsPosition;
    // Whether the group compares equal between the reference and the data to send.
    bool (*unchanged)(const CData_All& reference, const CData_All& data);
};

// The group of a state; null for the states that are not group states.
const BlockGroup* BlockGroupOf(int state);

// The answering machine is present: built in (m_bAnswerMachine) or as the module at position 0.
bool AnswerMachinePresent(const CData_All& data);
// Module position k (1 to 3) holds a module.
bool ModulePresent(const CData_All& data, int k);
// Number of MSN records in use, at most the records a data set holds.
int MsnCount();
