#pragma once

#include <QString>

/// The rules for typed text. A check that fails says why in the status overlay when `showHUD` is set.
namespace QMRCheckingOfInput {

enum class Hud { Information = 1, Error = 2 };

bool checkNotNilOrNoValue(const QString& text, bool showHUD, const QString& textToShow);
bool checkMobileNumber(const QString& text, bool showHUD);
bool checkEmail(const QString& text, bool showHUD);
/// An empty text is reported whatever `showHUD` says.
bool checkNickName(const QString& text, bool showHUD);
/// An empty text is reported whatever `showHUD` says.
bool checkPassword(const QString& text, bool showHUD);
bool checkIdentifyingCode(const QString& text, bool showHUD);
bool checkReasonOfRefound(const QString& text, bool showHUD);
/// Passes when less than half of the text is full-width punctuation.
bool checkIsUsefulContent(const QString& text, bool showHUD);

bool isMobileNumber(const QString& text);
bool isEmail(const QString& text);
bool isVAlidateQQ(const QString& text);
/// Passes digits alone, and the empty text.
bool validateNumber(const QString& text);

void showOrNot(const QString& message, bool showHUD, Hud typeOfHub);
/// Makes the overlay black on white in two seconds, unless it is visible then.
void returnDefaultStyle();

} // namespace QMRCheckingOfInput
