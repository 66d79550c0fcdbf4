#pragma once

#include <QString>

/// The codes of `UserModel::sex`.
namespace Sex {

constexpr int male = 1;
constexpr int female = 2;

/// Empty for any other code.
inline QString text(qint64 code)
{
    if (code == male)
        return "男";
    return code == female ? "女" : "";
}

} // namespace Sex
