#pragma once

#include <QValidator>

class QLineEdit;

/// Refuses, whole and with an error text, whatever would take a field past a number of UTF-16 units.
/// A text that is too long from the start can still be shortened.
class LengthLimit : public QValidator {
public:
    /// Call it once the field has its first text. The field owns the limit.
    static void apply(QLineEdit* field, qsizetype limit);

    State validate(QString& text, int& position) const override;

private:
    LengthLimit(QLineEdit* field, qsizetype limit);

    qsizetype m_limit;
    QString m_accepted;
};
