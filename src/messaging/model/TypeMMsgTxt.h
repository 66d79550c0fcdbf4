#pragma once

enum class TypeMMsgTxt { Txt, Img };
