; The installer of the panel, built by installer/CMakeLists.txt. makensis receives:
;   PANEL_EXE      the panel executable to install (installed as KorvelAudioPanel.exe)
;   OUTFILE        the installer to write
;   VERSION        the project's version, three numbers
;   VERSION_QUAD   the same with a fourth number, for the version resource
;
; Silent use: `setup.exe /S` installs with start-with-Windows on (or as an earlier install
; left it when upgrading); `/AUTOSTART=1` or `/AUTOSTART=0` chooses it explicitly, `/D=<dir>`
; (last on the line) picks the folder. The uninstaller takes `/S` as well.
;
; The engine's settings key (HKLM\SOFTWARE\Korvel\Audio By Korvel) is the engine's own: nothing
; here reads, creates or removes it, so the uninstall entry lives under its own name.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh
!include WinMessages.nsh

!define PRODUCT "Audio By Korvel"
!define COMPANY "Korvel"
!define PANEL_NAME "KorvelAudioPanel.exe"
!define UNINSTALLER "Uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\AudioByKorvel"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define RUN_VALUE "Audio By Korvel"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
; The class the running panel's main window registers; WM_CLOSE posted to it with code 1 is the
; tray's Quit, which ends the program rather than hiding it.
!define PANEL_WINDOW_CLASS "616435AD-8D50-406F-883C-CCBE636C5A9D"
!define PANEL_QUIT_WAIT_MS 10000

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${COMPANY}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${COMPANY}"

Page components
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Asks a running panel to quit and waits until its process has ended, so that its executable
; can be replaced or removed. Sets the error flag when it is still running afterwards.
!macro QuitRunningPanel un
Function ${un}QuitRunningPanel
    Push $0
    Push $1
    Push $2
    ClearErrors
    FindWindow $0 "${PANEL_WINDOW_CLASS}"
    ${If} $0 <> 0
        System::Call 'user32::GetWindowThreadProcessId(p r0, *i .r1) i'
        ; SYNCHRONIZE only: enough to wait on it.
        System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i r1) p .r2'
        System::Call 'user32::PostMessageW(p r0, i ${WM_CLOSE}, p 1, p 0) i'
        ${If} $2 P<> 0
            System::Call 'kernel32::WaitForSingleObject(p r2, i ${PANEL_QUIT_WAIT_MS}) i'
            System::Call 'kernel32::CloseHandle(p r2)'
        ${Else}
            Sleep 1000
        ${EndIf}
        FindWindow $0 "${PANEL_WINDOW_CLASS}"
        ${If} $0 <> 0
            SetErrors
        ${EndIf}
    ${EndIf}
    Pop $2
    Pop $1
    Pop $0
FunctionEnd
!macroend
!insertmacro QuitRunningPanel ""
!insertmacro QuitRunningPanel "un."

Section "-${PRODUCT}" SecPanel
    SectionIn RO
    SetShellVarContext all
    Call QuitRunningPanel
    ${If} ${Errors}
        MessageBox MB_ICONSTOP \
            "${PRODUCT} is still running. Quit it from its tray icon, then run the setup again." \
            /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}

    SetOutPath "$INSTDIR"
    ClearErrors
    File "/oname=${PANEL_NAME}" "${PANEL_EXE}"
    ${If} ${Errors}
        MessageBox MB_ICONSTOP "Could not write $INSTDIR\${PANEL_NAME}." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    CreateShortCut "${SHORTCUT}" "$INSTDIR\${PANEL_NAME}" "" "$INSTDIR\${PANEL_NAME}" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PANEL_NAME},0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Start with Windows" SecAutoStart
    WriteRegStr HKCU "${RUN_KEY}" "${RUN_VALUE}" '"$INSTDIR\${PANEL_NAME}"'
SectionEnd

Section "-Start with Windows off"
    ; An upgrade with the choice turned off takes away what an earlier install added.
    ${IfNot} ${SectionIsSelected} ${SecAutoStart}
        DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
    ${EndIf}
SectionEnd

Function .onInit
    SetRegView 64
    ; Upgrading keeps the earlier choice about starting with Windows.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
        ReadRegStr $1 HKCU "${RUN_KEY}" "${RUN_VALUE}"
        ${If} $1 == ""
            !insertmacro UnselectSection ${SecAutoStart}
        ${EndIf}
    ${EndIf}
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/AUTOSTART=" $1
    ${IfNot} ${Errors}
        ${If} $1 == "0"
            !insertmacro UnselectSection ${SecAutoStart}
        ${ElseIf} $1 == "1"
            !insertmacro SelectSection ${SecAutoStart}
        ${EndIf}
    ${EndIf}
FunctionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

Section "Uninstall"
    SetShellVarContext all
    Call un.QuitRunningPanel
    ${If} ${Errors}
        MessageBox MB_ICONSTOP \
            "${PRODUCT} is still running. Quit it from its tray icon, then uninstall again." \
            /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}

    Delete "${SHORTCUT}"
    ; Only our own start entry: a value someone else pointed elsewhere stays.
    ReadRegStr $0 HKCU "${RUN_KEY}" "${RUN_VALUE}"
    ${If} $0 == '"$INSTDIR\${PANEL_NAME}"'
        DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
    ${EndIf}
    DeleteRegKey HKLM "${UNINSTALL_KEY}"

    Delete "$INSTDIR\${PANEL_NAME}"
    Delete "$INSTDIR\${UNINSTALLER}"
    ; Not /r: files the user put there are not ours to remove.
    RMDir "$INSTDIR"
SectionEnd
