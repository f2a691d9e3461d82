#pragma once

// Which kind of source the Import From dialog chose; None until it was confirmed once.
enum ImportSource : int { None = 0, ExtractFile = 1, PackagedDirectory = 2 };
