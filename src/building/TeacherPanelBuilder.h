// Builds the staff room (the teacher panel with its three popups) and the
// teachers' speech bubbles on the storeys.
//
// Contract:
// - Call while the scene is built, on the panels canvas, after the class
//   management panel (so the staff room lies over it). Returns the panel root
//   "TeacherManagePanel" (inactive), for ClassManager::TeacherManagePanel.
// - Object names are stable (tests, scripts and the automatic player use
//   them), under the panels canvas:
//   TeacherManagePanel/{Backdrop, Panel/{Title, Effect, CloseButton,
//     TeacherKButton/{Name, Figure, Unknown, Now, Ready, Cant, Can/Price}} (K = 1..4),
//     NeedPopup/{Backdrop, Panel/{Title, Name, Figure, Description, OkButton}},
//     HirePopup/{Backdrop, Panel/{Title, Name, Figure, Description, Price, HireButton, CancelButton}},
//     AssignPopup/{Backdrop, Panel/{Title, Name, Figure, AssignButton, CancelButton}}}.
// - AddTeacherBubble puts the bubble "Bubble/Text" on a storey's teacher
//   figure, with a TeacherTextMaker on the figure.
#pragma once

class GameObject;

GameObject* BuildTeacherPanel(GameObject* panelsCanvas);
void AddTeacherBubble(GameObject* teacherFigure, int storey);
