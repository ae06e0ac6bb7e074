#pragma once

#include "pages/CPropertyPageBase.h"

#include <cstdint>
#include <functional>
#include <string>

class CListCtrl_RepBar;
class QPushButton;

// The charge counter page: the charges counted per MSN and their sum, as amounts of the
// charge factor and currency of the basic settings, and the button that resets the telephone's
// counters.
class CPpS_PayCounter : public CPropertyPageBase {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 11;
    static constexpr int kMargin = 20;
    // Asks the user a yes/no question; replaceable for tests.
    using Question = std::function<bool(QWidget* page, const QString& text)>;

    CPpS_PayCounter(CData_All& data, CTF10CfApp& app, QWidget* parent = nullptr);

    // The amount of units at the charge factor: "% .*f" with as many decimals as the factor
    // has after its comma, a comma for the point, then a blank and the currency. Exact for
    // every sum of counters.
    static std::string Amount(std::uint64_t units, const std::string& payMult,
                              const std::string& currency);

    static void SetQuestion(Question question);
    CListCtrl_RepBar& List() { return *m_pList; }

protected:
    void LoadFromData() override;

private:
    void Refill();
    void OnReset();

    CListCtrl_RepBar* m_pList;
    QPushButton* m_pReset;
};
