#include "foundation/util/QMRCheckingOfInput.h"

#include "platform/core/Clock.h"
#include "platform/ui/StatusOverlay.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

using QMRCheckingOfInput::Hud;

constexpr auto alphanumerics = "A-Za-z0-9";
constexpr auto ideographs = R"(\x{4E00}-\x{9FA5})";
constexpr auto punctuation = R"(\x{3000}-\x{301E}\x{FE10}-\x{FE19}\x{FE30}-\x{FE44}\x{FE50}-\x{FE6B})";
constexpr auto fullWidthForms = R"(\x{FF01}-\x{FFEE})";
constexpr auto fullWidthSymbols = R"(\x{FF01}-\x{FF0F})";

bool matches(const QString& text, const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

bool consistsOf(const QString& text, const QStringList& ranges)
{
    return matches(text, '[' + ranges.join("") + "]+");
}

bool require(bool passes, bool showHUD, const QString& message, Hud kind = Hud::Error)
{
    QMRCheckingOfInput::showOrNot(message, showHUD && !passes, kind);
    return passes;
}

} // namespace

bool QMRCheckingOfInput::checkNotNilOrNoValue(const QString& text, bool showHUD, const QString& textToShow)
{
    return require(!text.isEmpty(), showHUD, textToShow, Hud::Information);
}

bool QMRCheckingOfInput::checkMobileNumber(const QString& text, bool showHUD)
{
    return checkNotNilOrNoValue(text, showHUD, "号码不能为空")
           && require(isMobileNumber(text), showHUD, "号码格式不正确");
}

bool QMRCheckingOfInput::checkEmail(const QString& text, bool showHUD)
{
    return checkNotNilOrNoValue(text, showHUD, "邮箱不能为空")
           && require(isEmail(text), showHUD, "邮箱格式不正确");
}

bool QMRCheckingOfInput::checkNickName(const QString& text, bool showHUD)
{
    return checkNotNilOrNoValue(text, true, "昵称不能为空")
           && require(consistsOf(text, {alphanumerics, ideographs}), showHUD, "昵称不能含有特殊字符")
           && require(text.size() <= 8, showHUD, "昵称长度不能大于八位");
}

bool QMRCheckingOfInput::checkPassword(const QString& text, bool showHUD)
{
    return checkNotNilOrNoValue(text, true, "请输入密码")
           && require(consistsOf(text, {alphanumerics, punctuation, fullWidthForms}), showHUD,
                      "密码不能包含特殊符号")
           && require(text.size() <= 12, showHUD, "密码长度大于于十二位")
           && require(text.size() >= 6, showHUD, "密码长度小于六位");
}

bool QMRCheckingOfInput::checkIdentifyingCode(const QString& text, bool showHUD)
{
    return checkNotNilOrNoValue(text, showHUD, "验证码不能为空") && matches(text, "[0-9]{6}");
}

bool QMRCheckingOfInput::checkReasonOfRefound(const QString& text, bool showHUD)
{
    const QStringList allowed{alphanumerics, punctuation, fullWidthForms, ideographs, R"(\r\n)"};
    if (checkNotNilOrNoValue(text, showHUD, "退款原因不能为空")
        && require(consistsOf(text, allowed), showHUD, "退款原因不能有特殊字符"))
        return checkIsUsefulContent(text, true);
    returnDefaultStyle();
    return false;
}

bool QMRCheckingOfInput::checkIsUsefulContent(const QString& text, bool showHUD)
{
    const qsizetype useless =
        text.count(QRegularExpression(QString("[%1%2]").arg(punctuation, fullWidthSymbols)));
    return require(2 * useless < text.size(), showHUD, "无用的字符过多", Hud::Information);
}

bool QMRCheckingOfInput::isMobileNumber(const QString& text)
{
    return matches(text, "(0|86|17951)?1[34578][0-9]{9}");
}

bool QMRCheckingOfInput::isEmail(const QString& text)
{
    return matches(text, R"([A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4})");
}

bool QMRCheckingOfInput::isVAlidateQQ(const QString& text)
{
    return matches(text, "[1-9][0-9]{4,10}");
}

bool QMRCheckingOfInput::validateNumber(const QString& text)
{
    return matches(text, "[0-9]*");
}

void QMRCheckingOfInput::showOrNot(const QString& message, bool showHUD, Hud typeOfHub)
{
    if (showHUD && typeOfHub == Hud::Information)
        StatusOverlay::showInfo(message);
    else if (showHUD && typeOfHub == Hud::Error)
        StatusOverlay::showError(message);
}

void QMRCheckingOfInput::returnDefaultStyle()
{
    const auto reset = [] {
        if (StatusOverlay::isShowing())
            return;
        StatusOverlay::shared().setTextColor(Qt::black);
        StatusOverlay::shared().setBackgroundColor(Qt::white);
    };
    Clock::after(2s, {qApp, reset});
}
