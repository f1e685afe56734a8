#pragma once

#include <QPixmap>

namespace lattix {

// The picture shown over the page while the table is locked: a padlock and "表格已锁定", 4245 x 1275 twips.
QPixmap lockPicture();

} // namespace lattix
