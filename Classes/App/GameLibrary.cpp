// The game library's anchor until the application object lands.
namespace velunor {
int gameLibraryVersion() {
    return 1;
}
}  // namespace velunor
