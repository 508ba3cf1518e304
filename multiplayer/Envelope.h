#pragma once

/// Every message between devices is a map {"T": type, "W": kind, "D": data}.
namespace orvane::envelope {

inline constexpr char K_Type[] = "T", K_What[] = "W", K_Data[] = "D";

// Types: a request to one user, an answer or a command to one user, a broadcast to the room.
inline constexpr char V_Request[] = "Q", V_Response[] = "R", V_Public[] = "G";

// Kinds.
inline constexpr char V_Invite[] = "I", V_Details[] = "D", V_Confirm[] = "C", V_Profiles[] = "P",
                      V_LoadScene[] = "L", V_GameData[] = "E", V_FullGameData[] = "F",
                      V_ChatData[] = "X", V_Ready[] = "S", V_SearchStart[] = "O",
                      V_HostClosed[] = "H", V_JoinRoom[] = "J", V_TeamFormed[] = "T",
                      V_PlayAgain[] = "Y", V_LiveChatMessage[] = "Z", V_ChangeMaster[] = "M";

/// Every type and every kind, so that what is done for each of them takes in one added later.
inline constexpr const char* kTypes[] = {V_Request, V_Response, V_Public};
inline constexpr const char* kKinds[] = {
    V_Invite,       V_Details,   V_Confirm,         V_Profiles,    V_LoadScene,  V_GameData,
    V_FullGameData, V_ChatData,  V_Ready,           V_SearchStart, V_HostClosed, V_JoinRoom,
    V_TeamFormed,   V_PlayAgain, V_LiveChatMessage, V_ChangeMaster};

// Inside the answer to an invitation.
inline constexpr char K_InviteAction[] = "A", V_Accept[] = "A", V_Reject[] = "N";

}  // namespace orvane::envelope
