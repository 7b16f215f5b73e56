object frmAlignmentPalette: TfrmAlignmentPalette
  Left = 200
  Top = 200
  BorderStyle = bsToolWindow
  Caption = 'Align'
  ClientHeight = 60
  ClientWidth = 150
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  PopupMenu = pmnMain
  Position = poDefaultPosOnly
  PixelsPerInch = 96
  TextHeight = 13
  object sbtLeft: TSpeedButton
    Tag = 1
    Left = 0
    Top = 0
    Width = 30
    Height = 30
    Hint = 'Align left edges'
    NumGlyphs = 3
    OnClick = sbtHorClick
  end
  object sbtHorCenter: TSpeedButton
    Tag = 2
    Left = 30
    Top = 0
    Width = 30
    Height = 30
    Hint = 'Align horizontal centers'
    NumGlyphs = 3
    OnClick = sbtHorClick
  end
  object sbtHorWinCenter: TSpeedButton
    Tag = 5
    Left = 60
    Top = 0
    Width = 30
    Height = 30
    Hint = 'Center horizontally in window'
    NumGlyphs = 3
    OnClick = sbtHorClick
  end
  object sbtHorSpace: TSpeedButton
    Tag = 4
    Left = 90
    Top = 0
    Width = 30
    Height = 30
    Hint = 'Space equally, horizontally'
    NumGlyphs = 3
    OnClick = sbtHorClick
  end
  object sbtRight: TSpeedButton
    Tag = 3
    Left = 120
    Top = 0
    Width = 30
    Height = 30
    Hint = 'Align right edges'
    NumGlyphs = 3
    OnClick = sbtHorClick
  end
  object sbtTop: TSpeedButton
    Tag = 1
    Left = 0
    Top = 30
    Width = 30
    Height = 30
    Hint = 'Align tops'
    NumGlyphs = 3
    OnClick = sbtVerClick
  end
  object sbtVerCenter: TSpeedButton
    Tag = 2
    Left = 30
    Top = 30
    Width = 30
    Height = 30
    Hint = 'Align vertical centers'
    NumGlyphs = 3
    OnClick = sbtVerClick
  end
  object sbtVerWinCenter: TSpeedButton
    Tag = 5
    Left = 60
    Top = 30
    Width = 30
    Height = 30
    Hint = 'Center vertically in window'
    NumGlyphs = 3
    OnClick = sbtVerClick
  end
  object sbtVerSpace: TSpeedButton
    Tag = 4
    Left = 90
    Top = 30
    Width = 30
    Height = 30
    Hint = 'Space equally, vertically'
    NumGlyphs = 3
    OnClick = sbtVerClick
  end
  object sbtBottom: TSpeedButton
    Tag = 3
    Left = 120
    Top = 30
    Width = 30
    Height = 30
    Hint = 'Align bottoms'
    NumGlyphs = 3
    OnClick = sbtVerClick
  end
  object pmnMain: TPopupMenu
    OnPopup = pmnMainPopup
    Left = 4
    Top = 4
    object mniStayOnTop: TMenuItem
      Caption = '&Stay on top'
      OnClick = mniStayOnTopClick
    end
    object mniShowHints: TMenuItem
      Caption = 'Sho&w hints'
      OnClick = mniShowHintsClick
    end
    object mniHide: TMenuItem
      Caption = 'Hide'
      OnClick = mniHideClick
    end
  end
end
