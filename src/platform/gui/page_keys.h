#pragma once
// The keys that turn a window's pages, wherever in the window the focus is:
// Ctrl+PageDown and Ctrl+Tab show the next page, Ctrl+PageUp and
// Ctrl+Shift+Tab the one before, round the ends and past hidden or disabled
// tabs. They turn the pages the focus is on, the innermost where pages lie on
// pages (the focus on a tab row is on the pages of that row); with the focus
// on none, the window's outermost pages. They come before a grid or list,
// which would move its current item, and before the main frame's switching
// of child windows. A focus on the page turned away goes along to the first
// control of the page shown that lies on no further pages, else to the tab
// row, so that the next key turns the same pages again. A cell being typed in
// is taken first: a text it refuses keeps its page. A window that holds the
// focus itself takes it as it becomes active, however it became so.
class QWidget;

// Call once for a window with pages.
void TurnPagesByKeys(QWidget* window);
