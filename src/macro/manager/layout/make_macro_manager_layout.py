#!/usr/bin/env python3
"""Writes the layout of the keyboard macro manager ("XML/MacroManagerPage.xml").

usage: make_macro_manager_layout.py OUTPUT
A pop-up window in the look of the macro pages: a title bar with its close button, then three
columns (the macro names with their buttons, the picked macro's steps with the insert combo, the
record button over the delay and repeat options) and the OK and Cancel buttons. The control
styles come from the macro pages' layout script, so both look alike.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'pages', 'layout'))
import make_macro_page_layout as page  # noqa: E402

WIDTH, HEIGHT = 1040, 620
option, option_with_edit = page.option, page.option_with_edit


def layout():
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           '<!-- Written by make_macro_manager_layout.py; edit the script. -->',
           '<Window size="%d,%d" caption="0,0,0,56" roundcorner="12,12">' % (WIDTH, HEIGHT),
           '  <Font id="0" name="Tahoma" size="14" default="true"/>',
           '  <Font id="1" name="Tahoma" size="15" bold="true"/>',
           '  <Font id="2" name="Tahoma" size="18" bold="true"/>',
           '  <Font id="3" name="Tahoma" size="12"/>',
           '  <Default name="Button" value="align=&quot;center&quot;"/>',
           '  <VerticalLayout bkimage="file=\'Image\\dialog_bk.png\' corner=\'14,14,14,14\'" inset="1,1,1,1">',
           # Title bar.
           '    <HorizontalLayout height="56" inset="24,12,10,4" childpadding="10">',
           '      <Label text="Keyboard macros" font="2" textcolor="%s" width="200"/>' % page.BRIGHT,
           '      <Label text="Recorded keys and clicks, kept for the keys of the keyboard" textcolor="%s"/>'
           % page.DIM,
           '      <Button name="closebtn" width="32" height="32" normalimage="Image\\close_normal.png" '
           'hotimage="Image\\close_hot.png" pushedimage="Image\\close_pushed.png"/>',
           '    </HorizontalLayout>',
           '    <Control height="1" bkcolor="#FF2A3443"/>',
           '    <HorizontalLayout inset="24,16,24,8" childpadding="18">',
           # Macro names.
           '      <VerticalLayout width="230" childpadding="8">']
    out += ['  ' + line for line in page.heading('Macros')]
    out += ['        <List name="listex" %s/>' % page.LIST,
            '        <HorizontalLayout height="36" childpadding="8">',
            '          <Button name="AddMacroButton" text="*260" %s/>' % page.PRIMARY,
            '          <Button name="DeleteMacroButton" text="*263" width="90" %s/>' % page.SECONDARY,
            '        </HorizontalLayout>',
            '      </VerticalLayout>',
            # Steps of the picked macro.
            '      <VerticalLayout name="macro_edit_container" childpadding="8">']
    out += ['  ' + line for line in page.heading('Steps', 'Right-click a step to edit it')]
    out += ['        <MacroList name="listex1" %s/>' % page.LIST,
            '        <HorizontalLayout height="36" childpadding="10">',
            '          <Label text="Insert a step" width="100" textcolor="%s"/>' % page.DIM,
            '          <Combo name="macro_insert_combo" text="Choose a step" width="220" %s>' % page.COMBO]
    out += ['            <ListLabelElement text="%s"/>' % item for item in page.INSERT_ITEMS]
    out += ['          </Combo>',
            '          <Control/>',
            '        </HorizontalLayout>',
            '      </VerticalLayout>',
            # Recording and the options.
            '      <VerticalLayout width="370" childpadding="6">']
    out += ['  ' + line for line in page.heading('Record')]
    out += ['        <HorizontalLayout height="44" childpadding="12">',
            '          <Button name="recordButton" text="*042" width="150" height="36" padding="0,4,0,4" '
            'textpadding="30,0,0,0" textcolor="%s" hottextcolor="#FFFFFFFF" font="1" normalimage="recbtn_nr.png" '
            'hotimage="recbtn_nr.png" pushedimage="recbtn_nr.png"/>' % page.TEXT,
            '          <Label text="Keys and clicks anywhere" textcolor="%s"/>' % page.DIM,
            '        </HorizontalLayout>',
            '        <Control height="1" bkcolor="#FF2A3443"/>',
            '        <VerticalLayout name="delaytimelayout" height="134" childpadding="4">',
            '          <Label text="Delays between steps" height="26" textcolor="%s"/>' % page.DIM,
            '  ' + option('delay_record', 'delay', 'As recorded', True)]
    out += ['  ' + line for line in option_with_edit('delay_setting', 'delay', 'Fixed', 'delay_edit', '10',
                                                      'ms, up to 65535')]
    out += ['  ' + option('delay_no', 'delay', 'None'),
            '        </VerticalLayout>',
            '        <Control height="1" bkcolor="#FF2A3443"/>',
            '        <VerticalLayout name="circlelayout" childpadding="4">',
            '          <Label text="Playback" height="26" textcolor="%s"/>' % page.DIM]
    out += ['  ' + line for line in option_with_edit('circle_setting', 'circle', 'Repeat', 'circle_edit', '1',
                                                      'times, 1 to 254', True)]
    out += ['  ' + option('circle_stop', 'circle', 'Until pressed again'),
            '  ' + option('circle_continue', 'circle', 'While held'),
            '          <Control/>',
            '        </VerticalLayout>',
            '      </VerticalLayout>',
            '    </HorizontalLayout>',
            # OK and Cancel.
            '    <HorizontalLayout height="68" inset="24,8,24,24" childpadding="12">',
            '      <Label text="Every change is saved as you make it" textcolor="%s"/>' % page.DIM,
            '      <Button name="cancelbtn" text="*214" width="112" height="36" %s/>' % page.SECONDARY,
            '      <Button name="okbtn" text="*213" width="112" height="36" %s/>' % page.PRIMARY,
            '    </HorizontalLayout>',
            '  </VerticalLayout>',
            '</Window>',
            '']
    return '\n'.join(out)


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: make_macro_manager_layout.py OUTPUT')
    with open(sys.argv[1], 'w', encoding='utf-8', newline='\n') as f:
        f.write(layout())


if __name__ == '__main__':
    main()
