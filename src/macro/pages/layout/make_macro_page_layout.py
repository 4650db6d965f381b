#!/usr/bin/env python3
"""Writes the layout of one macro file page ("XML/MacroManagerFile_<chip>.xml") from the shape the
five pages share.

usage: make_macro_page_layout.py CHIP OUTPUT      (CHIP: 58K, 58K_Driver, 4217, 4219 or 4230)
Three columns: the macro names with their buttons, the picked macro's steps with the insert combo,
and the record button over the delay, repeat (and on the 58K family stop) options. Every control
name ends in "_<chip>"; the chip decides its repeat options and the limits the hints name.
"""
import sys

TEXT = '#FFE6EAF0'
BRIGHT = '#FFF1F5F9'
DIM = '#FF8D97A8'
ACCENT = '#FF22D3EE'
FIELD = '#FF10141B'

CHIPS = {
    # repeat options (stem, text), stop options, fixed delay hint, count hint
    '58K': ([('circle_setting_', 'Repeat'), ('circle_all_', 'Repeat while held')],
            [('circle_stop_', 'Stop at release'), ('circle_continue_', 'Finish the macro')],
            'ms, 1 to 255', '1 to 254'),
    '58K_Driver': ([('circle_setting_', 'Repeat'), ('circle_all_', 'Repeat while held')],
                   [('circle_stop_', 'Stop at release'), ('circle_continue_', 'Finish the macro')],
                   'ms, 1 to 255', '1 to 254'),
    '4217': ([('circle_setting_', 'Repeat'), ('circle_all_', 'Repeat while held')], [], 'ms, up to 65534', '1 to 254'),
    '4219': ([('circle_setting_', 'Repeat'), ('circle_all_', 'Repeat while held')], [], 'ms, up to 65534', '1 to 254'),
    '4230': ([('circle_setting_', 'Repeat'), ('circle_stop_any_key_', 'Until any key'),
              ('circle_stop_', 'Until pressed again'), ('circle_continue_', 'While held')],
             [], 'ms, up to 65534', '1 to 126'),
}
INSERT_ITEMS = ['Key press', 'Key release', 'Delay', 'Left click', 'Right click', 'Middle click', 'Mouse move']

RADIO = ("normalimage=\"file='Image\\p421x_radio_normal.png' dest='0,5,22,27'\" "
         "hotimage=\"file='Image\\p421x_radio_hot.png' dest='0,5,22,27'\" "
         "selectedimage=\"file='Image\\p421x_radio_selected.png' dest='0,5,22,27'\" "
         "disabledimage=\"file='Image\\p421x_radio_disabled.png' dest='0,5,22,27'\" disabledtextcolor=\"#FF4A5566\" "
         "textpadding=\"30,0,0,0\" align=\"left\" textcolor=\"%s\" selectedtextcolor=\"%s\"" % (TEXT, ACCENT))
EDIT = ('height="30" align="center" maxchar="5" textcolor="%s" bkcolor="%s" disabledtextcolor="#FF4A5566" '
        'bkimage="file=\'Image\\macroedit_field.png\' corner=\'4,4,4,6\'"' % (TEXT, FIELD))
LIST = ('itemheight="28" itemtextcolor="#FFE6EAF0" itemhotbkcolor="#FF1D2430" itemselectedbkcolor="#FF123039" '
        'itemselectedtextcolor="#FFFFFFFF" bkcolor="%s" bordercolor="#FF2A3443" bordersize="1" inset="1,1,1,1"'
        % FIELD)
PRIMARY = ('textcolor="#FF06222A" hottextcolor="#FF041A20" pushedtextcolor="#FF041A20" font="1" '
           'normalimage="file=\'Image\\btn_primary_normal.png\' corner=\'9,9,9,9\'" '
           'hotimage="file=\'Image\\btn_primary_hot.png\' corner=\'9,9,9,9\'" '
           'pushedimage="file=\'Image\\btn_primary_pushed.png\' corner=\'9,9,9,9\'" '
           'disabledtextcolor="#FF3A4A55"')
SECONDARY = ('textcolor="#FFC9D1DC" hottextcolor="#FFFFFFFF" pushedtextcolor="#FFFFFFFF" '
             'normalimage="file=\'Image\\btn_secondary_normal.png\' corner=\'9,9,9,9\'" '
             'hotimage="file=\'Image\\btn_secondary_hot.png\' corner=\'9,9,9,9\'" '
             'pushedimage="file=\'Image\\btn_secondary_pushed.png\' corner=\'9,9,9,9\'" '
             'disabledtextcolor="#FF4A5566"')
COMBO = ('textpadding="12,0,30,0" textcolor="%s" dropboxsize="190,214" '
         'normalimage="file=\'Image\\combo_normal.png\' corner=\'8,8,30,8\'" '
         'hotimage="file=\'Image\\combo_hot.png\' corner=\'8,8,30,8\'" '
         'pushedimage="file=\'Image\\combo_pushed.png\' corner=\'8,8,30,8\'" '
         'itemtextcolor="#FFC9D1DC" itemhottextcolor="#FFFFFFFF" itemselectedtextcolor="%s" '
         'itembkcolor="#FF161B24" itemhotbkcolor="#FF1F2733" itemselectedbkcolor="#FF14232B"' % (TEXT, ACCENT))


def heading(text, hint=''):
    out = ['      <HorizontalLayout height="30">',
           '        <Label text="%s" font="1" textcolor="%s"/>' % (text, BRIGHT)]
    if hint:
        out.append('        <Label text="%s" width="200" align="right" textcolor="%s"/>' % (hint, DIM))
    out.append('      </HorizontalLayout>')
    return out


def option(name, group, text, selected=False):
    return ('        <Option name="%s" group="%s" text="%s" height="32"%s %s/>'
            % (name, group, text, ' selected="true"' if selected else '', RADIO))


def option_with_edit(name, group, text, edit, edit_text, hint, selected=False):
    return ['        <HorizontalLayout height="32" childpadding="8">',
            '  ' + option(name, group, text, selected).replace('height="32"', 'height="32" width="120"'),
            '          <Edit name="%s" text="%s" width="70" %s/>' % (edit, edit_text, EDIT),
            '          <Label text="%s" textcolor="%s"/>' % (hint, DIM),
            '        </HorizontalLayout>']


def layout(chip):
    repeats, stops, delay_hint, count_hint = CHIPS[chip]
    s = '_' + chip
    # The 4230's square record image sits at the button's left, its caption beside it.
    record = ("file='Image\\MacroBtnS_01.png' dest='0,0,36,36'" if chip == '4230' else "Image\\recbtn_nr.png")
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           '<!-- Written by make_macro_page_layout.py for %s; edit the script. -->' % chip,
           '<Window>',
           '  <HorizontalLayout childpadding="18">',
           # Macro names.
           '    <VerticalLayout width="220" childpadding="8">']
    out += heading('Macros')
    out += ['      <List name="Macro_Info_list%s" %s/>' % (s, LIST),
            '      <HorizontalLayout height="36" childpadding="8">',
            '        <Button name="AddMacroButton%s" text="*260" %s/>' % (s, PRIMARY),
            '        <Button name="DeleteMacroButton%s" text="*263" width="90" %s/>' % (s, SECONDARY),
            '      </HorizontalLayout>',
            '    </VerticalLayout>',
            # Steps of the picked macro, the insert combo above them so that its list drops over them.
            '    <VerticalLayout name="macro_edit_container%s" childpadding="8">' % s,
            '      <HorizontalLayout height="30" childpadding="10">',
            '        <Label text="Steps" font="1" textcolor="%s"/>' % BRIGHT,
            '        <Label text="Insert" width="50" align="right" textcolor="%s"/>' % DIM,
            '        <Combo name="macro_insert_combo%s" text="Choose a step" width="190" %s>' % (s, COMBO)]
    out += ['          <ListLabelElement text="%s"/>' % item for item in INSERT_ITEMS]
    out += ['        </Combo>',
            '      </HorizontalLayout>',
            '      <MacroList name="Macro_Content_list%s" %s/>' % (s, LIST),
            '      <Label height="36" text="Right-click a step to edit or delete it; new steps go below the picked one." '
            'textcolor="%s"/>' % DIM,
            '    </VerticalLayout>',
            # Recording and the options.
            '    <VerticalLayout width="360" childpadding="6">']
    out += heading('Record')
    out += ['      <HorizontalLayout height="44" childpadding="12">',
            '        <Button name="recordButton%s" text="*042" width="%d" height="36" padding="0,4,0,4" '
            'textpadding="%s" textcolor="%s" hottextcolor="#FFFFFFFF" font="1" normalimage="%s" hotimage="%s" '
            'pushedimage="%s"/>' % (s, 150, '44,0,0,0' if chip == '4230' else '30,0,0,0', TEXT, record,
                                    record, record),
            '        <Label text="Live keys and clicks" textcolor="%s"/>' % DIM,
            '      </HorizontalLayout>',
            '      <VerticalLayout name="macro_edit_layout%s" childpadding="4">' % s,
            '        <Control height="1" bkcolor="#FF2A3443"/>',
            '        <Label text="Delays between steps" height="26" textcolor="%s"/>' % DIM,
            option('delay_record' + s, 'delay' + s, 'As recorded', True)]
    out += option_with_edit('delay_setting' + s, 'delay' + s, 'Fixed', 'delay_edit' + s, '10', delay_hint)
    out += [option('delay_no' + s, 'delay' + s, 'None'),
            '        <Control height="1" bkcolor="#FF2A3443"/>',
            '        <Label text="Playback" height="26" textcolor="%s"/>' % DIM]
    for k, (stem, text) in enumerate(repeats):
        if k == 0:
            out += option_with_edit(stem + chip, 'circle' + s, text, 'circle_edit' + s, '1', 'times, ' + count_hint,
                                    True)
        else:
            out.append(option(stem + chip, 'circle' + s, text))
    if stops:
        out += ['        <Control height="1" bkcolor="#FF2A3443"/>',
                '        <Label text="When the button is released" height="26" textcolor="%s"/>' % DIM]
        for k, (stem, text) in enumerate(stops):
            out.append(option(stem + chip, 'stop' + s, text, k == 1))
    out += ['        <Control/>',
            '      </VerticalLayout>',
            '    </VerticalLayout>',
            '  </HorizontalLayout>',
            '</Window>',
            '']
    return '\n'.join(out)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in CHIPS:
        sys.exit('usage: make_macro_page_layout.py {%s} OUTPUT' % ','.join(CHIPS))
    with open(sys.argv[2], 'w', encoding='utf-8', newline='\n') as f:
        f.write(layout(sys.argv[1]))


if __name__ == '__main__':
    main()
