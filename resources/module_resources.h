#pragma once

#include <span>

#include "platform/framework/resource_types.h"

// The module's resources as constant data: dialog templates 181 and 129 and menu 131.
// The module puts them, with its run-time classes, into the ModuleResources that it
// registers with the framework when it starts.
std::span<const DialogTemplate> ModuleDialogTemplates();
std::span<const MenuTemplate> ModuleMenus();
