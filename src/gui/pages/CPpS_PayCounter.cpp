/*
 * Lists each MSN's charge counter as an amount, with a last row for their sum, and offers a button
 * that resets the counters on the telephone. Amount turns units and the basic settings' charge
 * factor into a decimal string using integer arithmetic only. The reset asks through a replaceable
 * question function, then sends the reset through the transfer commands. It clears the local
 * counters only when the telephone reports success.
 */
#include "pages/CPpS_PayCounter.h"

#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "docview/TransferCommands.h"
#include "pages/CListCtrl_RepBar.h"
#include "pages/PageControls.h"
#include "platform/Cp1252.h"
#include "types/CData_Types.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

using namespace PageControls;

namespace {

constexpr int kColumns = 3;
constexpr int kButtonGap = 10;

bool AskUser(QWidget* page, const QString& text) {
    return QMessageBox::question(page, QCoreApplication::applicationName(), text) ==
           QMessageBox::Yes;
}

CPpS_PayCounter::Question& TheQuestion() {
    // Starts as the message-box question; SetQuestion replaces it for every page.
    static CPpS_PayCounter::Question question = AskUser;
    return question;
}

} // namespace

CPpS_PayCounter::CPpS_PayCounter(CData_All& data, CTF10CfApp& app, QWidget* parent)
    : CPropertyPageBase(IDD_DLGS_PAYCOUNTER, data, app, parent),
      m_pList(new CListCtrl_RepBar(this)),
      m_pReset(new QPushButton(tr("Reset the charge counters"), this)) {
    UiTextApply::SetId(m_pList, IDC_PAYCOUNTER_LST);
    UiTextApply::SetId(m_pReset, IDC_PAYCOUNTER_RESET);
    connect(m_pReset, &QPushButton::clicked, this, &CPpS_PayCounter::OnReset);
    ApplyTexts();
}

void CPpS_PayCounter::SetQuestion(Question question) {
    // An empty function restores the message-box question.
    TheQuestion() = question ? std::move(question) : AskUser;
}

std::string CPpS_PayCounter::Amount(std::uint64_t units, const std::string& payMult,
                                    const std::string& currency) {
    int mantissa = 0;
    int exponent = 0;
    CData_Types::PayMultToMantExp(mantissa, exponent, payMult.c_str());
    std::uint64_t scale = 1;
    // Example: a factor giving mantissa 12 and exponent 2, with 5 units, gives amount 60 and scale
    // 100, so the text is " 0,60" followed by the currency.
    for (int i = 0; i < exponent; ++i)
        scale *= 10;
    // At most 16383 times ten full 32-bit counters: far inside 64 bits.
    const std::uint64_t amount = units * static_cast<std::uint64_t>(std::max(mantissa, 0));
    std::string text = " " + std::to_string(amount / scale);
    if (exponent > 0) {
        std::string fraction = std::to_string(amount % scale);
        // Pads the remainder with leading zeros to exactly exponent digits, so 5 with exponent 2
        // becomes "05".
        fraction.insert(0, static_cast<std::size_t>(exponent) - fraction.size(), '0');
        text += "," + fraction;
    }
    return text + " " + currency;
}

void CPpS_PayCounter::LoadFromData() {
    // The first column also holds the sum row's title.
    const QString sumTitle = UiString(IDS_STR_PAYCOUNTER_SUM, tr("Total"));
    const QFontMetrics metrics = m_pList->fontMetrics();
    // The first column is at least four characters and wide enough for the sum row's title plus
    // two.
    const int idChars = std::max(4, metrics.horizontalAdvance(QStringLiteral("  ") + sumTitle) /
                                            metrics.horizontalAdvance(QLatin1Char('M')) +
                                        2);
    const CListCtrl_RepBar::Column columns[kColumns] = {
        {UiString(IDS_STR_MSNPARA_ID, tr("No.")), idChars},
        {UiString(IDS_STR_MSNPARA_MSN, tr("MSN")), 26},
        {UiString(IDS_STR_MSNPARA_PAYCOUNTER, tr("Charges")), 20},
    };
    const int msns = std::clamp(App().Properties().m_nMsnCount, 1, CData_AllCfg::kMsnParas);
    const int buttonRoom = m_pReset->sizeHint().height() + kButtonGap + kMargin;
    // The list has one row more than the MSNs, to hold the sum.
    m_pList->ColumnInit(kColumns, msns + 1, kVisibleRows, columns, true, buttonRoom, kMargin,
                        kMargin);
    const QRect list = m_pList->geometry();
    m_pReset->move(list.left(), list.bottom() + kButtonGap);
    m_pReset->resize(m_pReset->sizeHint());
    // The button shows only when the telephone type can reset its counters.
    m_pReset->setVisible(App().Properties().m_bPayCounterReset != 0);
    Refill();
}

void CPpS_PayCounter::Refill() {
    const CData_Basic& basic = Data().m_Cfg.m_Basic;
    // The last row is the sum row, so it is left out here.
    const int msns = m_pList->topLevelItemCount() - 1;
    std::uint64_t sum = 0;
    for (int row = 0; row < msns; ++row) {
        const CData_MsnPara& msn = Data().m_Cfg.m_MsnPara[static_cast<std::size_t>(row)];
        // Counters are summed in 64 bits before the sum row is written.
        sum += msn.m_nPayCounter;
        m_pList->SetCellText(row, 0, QStringLiteral("  ") + Cp1252::ToQString(msn.GetInfo(0)));
        m_pList->SetCellText(row, 1, QStringLiteral("  ") + Cp1252::ToQString(msn.GetInfo(1)));
        m_pList->SetCellText(
            row, 2,
            Cp1252::ToQString(Amount(msn.m_nPayCounter, basic.m_strPayMult, basic.m_strPayStr)));
    }
    m_pList->SetCellText(msns, 0,
                         QStringLiteral("  ") + UiString(IDS_STR_PAYCOUNTER_SUM, tr("Total")));
    m_pList->SetCellText(
        msns, 1, QStringLiteral("  ") + UiString(IDS_STR_PAYCOUNTER_SUMSTR, tr("all MSNs")));
    m_pList->SetCellText(msns, 2,
                         Cp1252::ToQString(Amount(sum, basic.m_strPayMult, basic.m_strPayStr)));
}

// The reset cannot be undone, so it is confirmed first; afterwards the telephone counts from
// zero and the page says so.
void CPpS_PayCounter::OnReset() {
    // Without an application configuration or a transfer connection the button does nothing.
    if (!App().m_bAppCfg || !Transfer())
        return;
    if (!TheQuestion()(this, tr("Reset the charge counters of all MSNs on the telephone?")))
        return;
    // Any result other than 1 leaves the page's counters untouched.
    if (Transfer()->DoTxPayCounterReset() != 1)
        return;
    for (CData_MsnPara& msn : Data().m_Cfg.m_MsnPara)
        msn.m_nPayCounter = 0;
    // The basic settings' counter is cleared as well.
    Data().m_Cfg.m_Basic.m_nPayCounter = 0;
    Refill();
}
