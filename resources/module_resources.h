#pragma once

#include <span>

#include "platform/framework/resource_types.h"

// The module's resources as constant data: dialog templates 181 and 129, menu 131 and
// the setup dialog's accelerator table 132.
// The module puts them, with its run-time classes, into the ModuleResources that it
// registers with the framework when it starts.
std::span<const DialogTemplate> ModuleDialogTemplates();
std::span<const MenuTemplate> ModuleMenus();
std::span<const AcceleratorTemplate> ModuleAccelerators();
