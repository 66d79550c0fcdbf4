#pragma once

#include "messaging/model/ServeMsgType.h"

/// The "type" in a text's extra JSON, under the name by which the chat screen knows it.
using MsgTypeInTxtExtra = ServeMsgType;
