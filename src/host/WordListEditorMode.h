#pragma once

namespace qv {

// How the word-list editor is opened. Edit works on the current word list: every command
// changes the word list as it goes, so it stays equal to the editor's rows. Create builds a
// new list: Add and Change touch only the rows until OK, though removing rows or appending a
// file turns the editor to Edit, as those change the word list itself.
enum class WordListEditorMode { Create, Edit };

} // namespace qv
