// Anchor so the game library always has one source while subsystems are being added.
namespace stagefront { void GameModuleAnchor() {} }
