#pragma once

class QString;

// The measurement parameter window on one of its sixteen tabs over the stored parameters.
bool shootParameterWindow(const QString& pngPath, int screenMode, int tab);
