// Builds the settings panel's export and import: the two buttons and the
// outcome line in the panel, the list of exports and the confirmation.
//
// Object names (stable, for scripts): SettingPanel/Panel/ExportSaveButton,
// SettingPanel/Panel/ImportSaveButton, SettingPanel/Panel/TransferMessage,
// SaveImportList/Panel/Row0..Row4, SaveImportList/Panel/EmptyNote,
// SaveImportList/Panel/CloseButton, SaveImportConfirm/Panel/ImportButton,
// SaveImportConfirm/Panel/CancelButton. The back key closes the confirmation,
// then the list.
#pragma once

class GameObject;
class InfoPopupManager;
class SaveTransfer;

// `settingPanel` is the settings panel's root; its "Panel" gets the buttons at `y`.
SaveTransfer* BuildSaveTransfer(GameObject* canvas, GameObject* settingPanel, InfoPopupManager* router, float y);
