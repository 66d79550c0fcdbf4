#pragma once

/// The named values of "type" in the extra JSON of a butler's text.
enum class ServeMsgType { ChangeBulter = 2, OrderMsg = 50, Paied = 3 };
