#pragma once

class QPixmap;

// The pointer pictures of the page surface. Qt takes a picture's centre as its hot spot, so each picture is
// drawn with the point that acts at its centre. A null picture shows the standard arrow.
namespace lattix::pointers {

// Over the table: a thick white cross.
const QPixmap &cross();
// Left of the table: an arrow pointing up and to the right, its tip acting.
const QPixmap &upRightArrow();
// Over a drawing object that can be moved: an arrow with a four-way cross beside it.
const QPixmap &move();

} // namespace lattix::pointers
