#pragma once

#include "import/CDlg_Import_NameMsn.h"

#include <array>

class QSpinBox;

// The extended delimited-text import: the name is assembled from up to four words picked out
// of any columns, the number is one word of a column, and a line may hold several entries
// (columns per entry). Positions are 1-based; 0 leaves a field unused.
class CDlg_Import_NameMsn_Ex : public CDlg_Import_NameMsn {
    Q_OBJECT
public:
    CDlg_Import_NameMsn_Ex(CData_All& data, ProfileStore* profile, QWidget* parent = nullptr);
    // Every position back to its initial value.
    void SetDefaults();

protected:
    void BuildAssignment(QFormLayout* form) override;
    void FillOptions(ImportOptions& options) const override;
    void ShowColumns(const ImportLayout& layout) override;

private:
    QSpinBox* m_pNumberColumn = nullptr;
    QSpinBox* m_pNumberToken = nullptr;
    std::array<QSpinBox*, 4> m_nameColumns{};
    std::array<QSpinBox*, 4> m_nameTokens{};
    QSpinBox* m_pColumnsPerEntry = nullptr;
};
