#pragma once

/// The kind of a butler, and of the conversation with the butlers of that kind.
enum class TargetType { Normal = 1, Manager = 2 };
