// Every UI widget in one include, one line per widget, for files that build
// whole panels; a file that uses one or two widgets includes them directly.
#pragma once
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
