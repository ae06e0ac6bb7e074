#pragma once

#include "docview/DocumentDiff.h"

#include <ctime>
#include <string>

class CData_All;
class CTF10CfApp;

// The steps around a write to the telephone that make it safe to undo and to check: a read of
// what the telephone holds before the write, kept as a backup document, and a read afterwards
// that is compared with what was sent. The reads themselves run in the caller's transfer
// runner (the transfer dialog or the command-line tool); these functions prepare their data
// sets and use their results.
namespace SafeWrite {

// Which part a write changes: the configuration (with its version record) or the phonebook.
enum class Part { Configuration, Phonebook };

DiffParts PartsOf(Part part);

// The data set a read of the telephone fills before (backup) or after (verify) a write of
// `document`: the document's copy, with the part the read brings emptied for a backup. For a
// verify everything else is kept, so that fields the telephone does not report compare equal,
// except the phonebook, which the telephone sends whole.
void PrepareRead(Part part, bool verify, const CData_All& document, CData_All& into);

// Saves what a backup read brought as a new document in folder (created when missing), named
// after the telephone and `now`, holding only the part read; then removes the telephone's
// oldest backups beyond keep. The path written, or false with a reason.
bool SaveBackup(CTF10CfApp& app, Part part, const CData_All& read, const std::string& folder,
                int keep, std::time_t now, std::string& path, std::string& error);

// What the telephone did not take: the differences between what a read afterwards brought and
// what was sent, in the part written, each read as the change that did not happen (what the
// telephone holds → what was sent).
bool Verify(CTF10CfApp& app, Part part, const CData_All& sent, const CData_All& readBack,
            DocumentDiff& diff, std::string& error);

} // namespace SafeWrite
