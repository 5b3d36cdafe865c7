#include "ui/ui_button_switch_holder.h"
