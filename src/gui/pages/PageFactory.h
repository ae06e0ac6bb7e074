#pragma once

#include "docview/PageSet.h"

#include <functional>
#include <memory>

class CData_All;
class CTF10CfApp;
class CPropertyPageBase;

// Creates the page object of a template. Each page class registers its creator; a template
// without one is refused (null), so that no empty page can pass for a finished one.
namespace PageFactory {

using Creator = std::function<std::unique_ptr<CPropertyPageBase>(const PageSet::Entry&, CData_All&,
                                                                 CTF10CfApp&)>;

void Register(unsigned templateId, Creator creator);
std::unique_ptr<CPropertyPageBase> Create(const PageSet::Entry& entry, CData_All& data,
                                          CTF10CfApp& app);

} // namespace PageFactory
