#pragma once

#include <QPixmap>

// The pictures of the splash and the launcher, drawn rather than shipped as files.
namespace shell::pictures {

// A pulse wave over a heart-rate trace: the splash's emblem.
QPixmap emblem(int size);
// The help icon: a question mark on a blue disc.
QPixmap helpIcon(int size);
// The wireless link of the Bluetooth adapter: the launcher's reset picture.
QPixmap adapterIcon(int size);

}  // namespace shell::pictures
