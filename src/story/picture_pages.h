#pragma once
// The picture page (11): the pad guide picture loaded when the page opened, scrolled down by
// 40 px with the down key. PageCursor is the scroll (0 or 40).

// Page 11, once a frame.
void UpdatePicturePage();
