#include "member/form/LengthLimit.h"

#include "platform/ui/StatusOverlay.h"

#include <QLineEdit>

#include <algorithm>

namespace {

/// Whether `after` is `before` with one stretch, or nothing, taken out.
bool isDeletion(const QString& before, const QString& after)
{
    const qsizetype kept = std::ranges::mismatch(after, before).in1 - after.begin();
    return after.size() <= before.size() && before.endsWith(after.sliced(kept));
}

} // namespace

void LengthLimit::apply(QLineEdit* field, qsizetype limit)
{
    field->setValidator(new LengthLimit(field, limit));
}

LengthLimit::LengthLimit(QLineEdit* field, qsizetype limit)
    : QValidator(field)
    , m_limit(limit)
    , m_accepted(field->text())
{
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { m_accepted = text; });
}

QValidator::State LengthLimit::validate(QString& text, int&) const
{
    if (text.size() <= m_limit || isDeletion(m_accepted, text))
        return Acceptable;
    StatusOverlay::showError("超出最大可输入长度");
    return Invalid;
}
