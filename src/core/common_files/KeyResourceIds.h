/*
 * Numeric control ids for the function key page, the module pages, the key edit dialog and the key
 * macro dialog, as constants with no code. The text store looks a control's name up under its
 * dialog's id, and several numbers here also name controls of other dialogs: 9003 and 9004 are
 * radio buttons of the communication page, and 1010 is a label on the basic page. kKeyUseButtonIds
 * is read by position, key use code minus one. Code 1 is 1721 and code 18 is 1738. Code 19 is 1740
 * because 1739 is skipped. Codes 20 to 27 jump to 9133 and the 9146 to 9236 range.
 */
#pragma once

#include <array>

// Control ids of the function key page (IDD_DLGS_KEY), the module pages (IDD_DLGS_MODULE), the
// key edit dialog (IDD_DLGE_KEY) and the key macro dialog (IDD_DLG_KEYMACRO).

// Key page and module pages.
inline constexpr unsigned IDC_KEY_LST = 1301;
inline constexpr unsigned IDC_KEY_PRINT_LABELS = 9126;
// The module list and its field controls all sit in the 9184 to 9195 range. Each field's label,
// listed further down, is the id just below the field.
inline constexpr unsigned IDC_MODULE_LST = 9189;
inline constexpr unsigned IDC_MODULE_TYPE = 9188;
inline constexpr unsigned IDC_MODULE_VERSION = 9184;
inline constexpr unsigned IDC_MODULE_RELEASE = 9186;
inline constexpr unsigned IDC_MODULE_SERIALNO = 9195;

// Key edit dialog: identification, label, use group.
inline constexpr unsigned IDC_KEY_ID = 1711;
// This id lies just below 1721, the first use button, and the use buttons run up to 1740;
// IDC_KEY_NO_SETTINGS is 1741, right after them.
inline constexpr unsigned IDC_KEY_USE_GROUP = 1720;
inline constexpr unsigned IDC_KEY_LABEL_TEXT = 9204;
// The use buttons by position (key use code - 1).
inline constexpr std::array<unsigned, 27> kKeyUseButtonIds = {
    1721, 1722, 1723, 1724, 1725, 1726, 1727, 1728, 1729, 1730, 1731, 1732, 1733, 1734,
    1735, 1736, 1737, 1738, 1740, 9133, 9146, 9147, 9148, 9149, 9234, 9235, 9236};

// Parameter controls.
inline constexpr unsigned IDC_KEY_DIAL_NUMBER = 1752;
// The three dial-kind buttons follow IDC_KEY_DIAL_NUMBER at 1752, with 1753 left for their label.
inline constexpr unsigned IDC_KEY_DIAL_MSN = 1754; // dial kinds: 1754 MSN, 1755 DTMF, 1756 KEYPAD
inline constexpr unsigned IDC_KEY_DIAL_DTMF = 1755;
inline constexpr unsigned IDC_KEY_DIAL_KEYPAD = 1756;
inline constexpr unsigned IDC_KEY_LINE_LIST = 1762;
inline constexpr unsigned IDC_KEY_LINE_EDIT = 9000;
// The spelling MARTIX is part of the name; any code or symbol table entry that refers to these ids
// must use it exactly.
inline constexpr unsigned IDC_KEY_MARTIX_PORT = 1828;
inline constexpr unsigned IDC_KEY_MARTIX_BCHANNEL = 1831;
inline constexpr unsigned IDC_KEY_EXT_CHANNEL = 1792;
inline constexpr unsigned IDC_KEY_MSN_MSNLIST = 1772;
inline constexpr unsigned IDC_KEY_MSN_TEXT = 1774;
inline constexpr unsigned IDC_KEY_VARIANT_TEAM = 1802;
inline constexpr unsigned IDC_KEY_LOGOUT_TEAM = 1812;
inline constexpr unsigned IDC_KEY_LOGOUT_MSNLIST = 9129;
inline constexpr unsigned IDC_KEY_ANNOUNCE_LIST = 1794;
inline constexpr unsigned IDC_KEY_ANNOUNCE_EDIT = 9002;
inline constexpr unsigned IDC_KEY_INTERCOM_LIST = 1793;
inline constexpr unsigned IDC_KEY_INTERCOM_EDIT = 9001;
inline constexpr unsigned IDC_KEY_CHEF_LIST = 1782;
inline constexpr unsigned IDC_KEY_CHEF_EDIT = 9003;
inline constexpr unsigned IDC_KEY_SEC_LIST = 1787;
inline constexpr unsigned IDC_KEY_SEC_EDIT = 9004;
inline constexpr unsigned IDC_KEY_AWS_TEXT = 1799;
inline constexpr unsigned IDC_KEY_AWS_MSNLIST = 1797;
inline constexpr unsigned IDC_KEY_AWS_FIX =
    1758; // forwarding kinds: 1758 FIX, 1759 DELAY, 1760 BUSY
inline constexpr unsigned IDC_KEY_AWS_DELAY = 1759;
inline constexpr unsigned IDC_KEY_AWS_BUSY = 1760;
inline constexpr unsigned IDC_KEY_VMAIL_PIN = 1779;
inline constexpr unsigned IDC_KEY_VMAIL_MSNLIST = 1777;
// The macro text and its button, 9079 and 9080, sit right after their label IDC_KEY_MACRO_STATIC
// at 9078.
inline constexpr unsigned IDC_KEY_MACRO_TEXT = 9079;
inline constexpr unsigned IDC_KEY_MACRO_BUTTON = 9080;
inline constexpr unsigned IDC_KEY_AUTOANSWER_MSNLIST = 1804;
inline constexpr unsigned IDC_KEY_ABVOICEBOX_LINE = 1768;
inline constexpr unsigned IDC_KEY_ABVOICEBOX_BOX = 1816;
inline constexpr unsigned IDC_KEY_USER_MSNLIST = 1807;
inline constexpr unsigned IDC_KEY_BALE = 9005;
inline constexpr unsigned IDC_KEY_STATUSINFO = 1814;
inline constexpr unsigned IDC_KEY_PENDING_LIST = 1818;
inline constexpr unsigned IDC_KEY_PENDING_EDIT = 9006;

// Key macro dialog.
inline constexpr unsigned IDC_MACRO_KEYNAMES = 1000;
// The macro dialog's ids run from 1000 to 1023. They reuse numbers of other dialogs, such as 1010,
// which is also IDC_BASIC_PHONETYPE_STATIC.
inline constexpr unsigned IDC_MACRO_TEXT = 1004;
inline constexpr unsigned IDC_MACRO_LIST = 1007;
inline constexpr unsigned IDC_MACRO_MOUSE_X = 1010;
inline constexpr unsigned IDC_MACRO_MOUSE_Y = 1011;
inline constexpr unsigned IDC_MACRO_GAUGE = 1023;

// Labels and notes whose texts the language files replace.
inline constexpr unsigned IDC_MODULE_TYPE_STATIC = 9187;
// Many labels take the id just below the control they name: 9187 for 9188, 9183 for 9184, 1710 for
// 1711, 1751 for 1752, 1761 for 1762. Others, such as IDC_KEY_LABEL_STATIC at 1712 for the label
// text at 9204, do not.
inline constexpr unsigned IDC_MODULE_VERSION_STATIC = 9183;
inline constexpr unsigned IDC_MODULE_RELEASE_STATIC = 9185;
inline constexpr unsigned IDC_MODULE_SERIALNO_STATIC = 9194;
inline constexpr unsigned IDC_KEY_ID_STATIC = 1710;
inline constexpr unsigned IDC_KEY_LABEL_STATIC = 1712;
inline constexpr unsigned IDC_KEY_DIAL_NUMBER_STATIC = 1751;
inline constexpr unsigned IDC_KEY_DIAL_KIND_STATIC = 1753;
inline constexpr unsigned IDC_KEY_LINE_STATIC = 1761;
inline constexpr unsigned IDC_KEY_ANNOUNCE_STATIC = 1789;
inline constexpr unsigned IDC_KEY_INTERCOM_STATIC = 1784;
inline constexpr unsigned IDC_KEY_CHEF_STATIC = 1781;
inline constexpr unsigned IDC_KEY_SEC_STATIC = 1786;
inline constexpr unsigned IDC_KEY_PENDING_STATIC = 1817;
inline constexpr unsigned IDC_KEY_MARTIX_PORT_STATIC = 1827;
inline constexpr unsigned IDC_KEY_MARTIX_BCHANNEL_STATIC = 1830;
inline constexpr unsigned IDC_KEY_EXT_CHANNEL_STATIC = 1791;
inline constexpr unsigned IDC_KEY_MSN_MSNLIST_STATIC = 1771;
inline constexpr unsigned IDC_KEY_MSN_TEXT_STATIC = 1773;
inline constexpr unsigned IDC_KEY_VARIANT_TEAM_STATIC = 1801;
inline constexpr unsigned IDC_KEY_LOGOUT_TEAM_STATIC = 1811;
inline constexpr unsigned IDC_KEY_LOGOUT_MSNLIST_STATIC = 9130;
inline constexpr unsigned IDC_KEY_AWS_MSNLIST_STATIC = 1796;
inline constexpr unsigned IDC_KEY_AWS_TEXT_STATIC = 1798;
// This label heads the forwarding-kind buttons at 1758 to 1760, just as 1753 heads the dial-kind
// buttons at 1754 to 1756.
inline constexpr unsigned IDC_KEY_AWS_KIND_STATIC = 1757;
inline constexpr unsigned IDC_KEY_VMAIL_MSNLIST_STATIC = 1776;
inline constexpr unsigned IDC_KEY_VMAIL_PIN_STATIC = 1778;
inline constexpr unsigned IDC_KEY_MACRO_STATIC = 9078;
inline constexpr unsigned IDC_KEY_MACRO_NOTE = 9125;
inline constexpr unsigned IDC_KEY_AUTOANSWER_STATIC = 1805;
inline constexpr unsigned IDC_KEY_ABVOICEBOX_LINE_STATIC = 1767;
inline constexpr unsigned IDC_KEY_ABVOICEBOX_BOX_STATIC = 1815;
inline constexpr unsigned IDC_KEY_USER_STATIC = 1808;
inline constexpr unsigned IDC_KEY_BALE_STATIC = 1765;
inline constexpr unsigned IDC_KEY_STATUSINFO_STATIC = 1813;
// The three notes sit together at 9279, 9281 and 9282; 9280 is not used here.
inline constexpr unsigned IDC_KEY_AWSSEC_NOTE = 9279;
inline constexpr unsigned IDC_KEY_CONNECTION_NOTE1 = 9281;
inline constexpr unsigned IDC_KEY_CONNECTION_NOTE2 = 9282;
inline constexpr unsigned IDC_KEY_NO_SETTINGS = 1741;
// The macro dialog's labels and its remove button fill the gaps between its working controls at
// 1000, 1004 and 1007.
inline constexpr unsigned IDC_MACRO_HINT = 1001;
inline constexpr unsigned IDC_MACRO_KEYS_STATIC = 1002;
inline constexpr unsigned IDC_MACRO_LIST_STATIC = 1006;
inline constexpr unsigned IDC_MACRO_TEXT_STATIC = 1003;
inline constexpr unsigned IDC_MACRO_REMOVE = 1008;
