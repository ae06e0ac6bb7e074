#pragma once

class CData_AllCfg;
class QComboBox;
class QLabel;

// The "MSN for outgoing calls" choice of a phonebook entry, shared by the entry dialog and the
// vCard import: the default MSN first, then every MSN the telephone has, by its name and number,
// or by its place where it is not set. Telephones without an MSN choice get a disabled list.
namespace MsnGoList {
void Fill(QComboBox& list, QLabel& label, const CData_AllCfg& configuration);
}
