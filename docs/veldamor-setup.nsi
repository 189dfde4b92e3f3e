; The VELDAMOR installer for 64-bit Windows, made by scripts/windows_package.sh:
;   makensis -DVERSION=V -DSTAGE=DIR -DINSTALLED_FILES=NSH -DOUTFILE=EXE veldamor-setup.nsi
; Installs the staged folder for the user alone, with no administrator rights: the programs in
; %LOCALAPPDATA%\Programs\VELDAMOR, a Start-menu folder, and .rdf reel files opened by the
; editor, all under HKEY_CURRENT_USER. /S installs and uninstalls without a question.

Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define PRODUCT "VELDAMOR"
!define PROGID "VELDAMOR.ReelDataFile"
!define CLASSES "Software\Classes"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VELDAMOR"
!define MENU_FOLDER "$SMPROGRAMS\VELDAMOR"
; Tells Explorer that file associations changed (SHCNE_ASSOCCHANGED).
!define ASSOCIATIONS_CHANGED "System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\VELDAMOR"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} reel symbol editor setup"
VIAddVersionKey "CompanyName" "the VELDAMOR developers"
VIAddVersionKey "LegalCopyright" "the VELDAMOR developers"

!define MUI_ICON "${STAGE}/veldamor.ico"
!define MUI_UNICON "${STAGE}/veldamor.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\vldedit.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start the reel symbol editor"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "VELDAMOR"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; Started from the menu, the programs save and load in the user's documents, not here.
  SetOutPath "$DOCUMENTS"
  CreateDirectory "${MENU_FOLDER}"
  CreateShortcut "${MENU_FOLDER}\VELDAMOR.lnk" "$INSTDIR\vldedit.exe" "" "$INSTDIR\veldamor.ico"
  CreateShortcut "${MENU_FOLDER}\VELDAMOR scroller.lnk" "$INSTDIR\scroller.exe" "" \
    "$INSTDIR\veldamor.ico"

  WriteRegStr HKCU "${CLASSES}\.rdf" "" "${PROGID}"
  WriteRegStr HKCU "${CLASSES}\.rdf\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKCU "${CLASSES}\${PROGID}" "" "VELDAMOR reel data file"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\DefaultIcon" "" "$INSTDIR\veldamor.ico"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\vldedit.exe" "%1"'
  ${ASSOCIATIONS_CHANGED}

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\veldamor.ico"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "the VELDAMOR developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put in place and nothing else: the user's own files in the folder
; (and the settings and recovery files in %APPDATA%\veldamor) stay.
Section "Uninstall"
  SetShellVarContext current
!include "${INSTALLED_FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "${MENU_FOLDER}\VELDAMOR.lnk"
  Delete "${MENU_FOLDER}\VELDAMOR scroller.lnk"
  RMDir "${MENU_FOLDER}"

  ; .rdf goes back to what it was unless another program has taken it since.
  ReadRegStr $0 HKCU "${CLASSES}\.rdf" ""
  StrCmp $0 "${PROGID}" 0 +2
    DeleteRegValue HKCU "${CLASSES}\.rdf" ""
  DeleteRegValue HKCU "${CLASSES}\.rdf\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKCU "${CLASSES}\.rdf\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "${CLASSES}\.rdf"
  DeleteRegKey HKCU "${CLASSES}\${PROGID}"
  ${ASSOCIATIONS_CHANGED}
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
