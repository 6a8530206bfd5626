#include "app/core/report_pane.h"
