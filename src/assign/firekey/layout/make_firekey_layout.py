#!/usr/bin/env python3
"""Writes the rapid-fire panel layout of one chip ("XML/FireKeyEdit_<suffix>.xml").

usage: make_firekey_layout.py SUFFIX OUTPUT
The three panels share one shape: seven preset buttons, rows of fire-block fields and the
keep-left box. The 4217 and 4219 show three rows whose names end in the row number; the 4230
shows one row whose names carry no number and whose count edit is "result_fire_count_4230". The
58K panel has three rows of its own fields (a stop flag, shots, vertical move, its offset and the
delay) and no keep-left box.
"""
import sys

TEXT = '#FFE6EAF0'
DIM = '#FF8D97A8'
ACCENT = '#FF22D3EE'
PRESETS = [('gun_AKM', 'AKM'), ('gun_M16', 'M16'), ('gun_M4', 'M4'), ('gun_UMP9', 'UMP9'),
           ('gun_SCAR-L', 'SCAR-L'), ('gun_556mm_Fire', '5.56 mm'), ('gun_762mm_Fire', '7.62 mm')]
# (heading, name pattern, width); "#" is the row number, or nothing on a one-row panel.
FIELDS = [('Shots', 'result_fire_gun_count#', 120), ('Move X', 'result_fire_X_Value#', 120),
          ('X adjust', 'result_fire_X_Adjustment_Value#', 120), ('Move Y', 'result_fire_Y_Value#', 120),
          ('Y adjust', 'result_fire_Y_Adjustment_Value#', 120), ('Interval (ms)', 'result_fire_shoot_time_Value#', 140)]
FIELDS_58K = [('Shots', 'result_fire_count#', 120), ('Move Y', 'result_fire_Y-Axis#', 120),
              ('Y offset', 'result_fire_Y-Axis_offset#', 120), ('Delay (ms)', 'result_fire_delay_times#', 140)]
PRESET = ("normalimage=\"file='Image\\fire_preset_normal.png' corner='10,10,10,10'\" "
          "hotimage=\"file='Image\\fire_preset_hot.png' corner='10,10,10,10'\" "
          "pushedimage=\"file='Image\\fire_preset_pushed.png' corner='10,10,10,10'\" "
          "align=\"center\" textpadding=\"26,0,0,0\" textcolor=\"%s\" hottextcolor=\"#FFFFFFFF\" "
          "pushedtextcolor=\"%s\"" % (TEXT, ACCENT))
EDIT = ('height="32" padding="0,4,0,4" align="center" maxchar="6" usernumberonly="true" textcolor="%s" '
        'bkcolor="#FF10141A" bordercolor="#FF2A3443" bordersize="1"' % TEXT)
CHECK = ("normalimage=\"file='Image\\fire_check_off.png' dest='0,5,20,25'\" "
         "selectedimage=\"file='Image\\fire_check_on.png' dest='0,5,20,25'\" "
         "textpadding=\"30,0,0,0\" align=\"left\" textcolor=\"%s\"" % TEXT)


def layout(suffix):
    rows = 1 if suffix == '4230' else 3
    is58k = suffix == '58K'
    fields = FIELDS_58K if is58k else FIELDS
    number = (lambda k: '') if rows == 1 else str

    def name(pattern, k):
        if rows == 1 and pattern.startswith('result_fire_gun_count'):
            pattern = 'result_fire_count#'
        return '%s_%s' % (pattern.replace('#', number(k)), suffix)

    out = ['<?xml version="1.0" encoding="utf-8"?>', '<Window>',
           '  <VerticalLayout inset="24,18,24,18" childpadding="14">',
           '    <HorizontalLayout height="28">',
           '      <Label text="Rapid fire" font="1" width="160" textcolor="%s"/>' % TEXT,
           '      <Label text="Pick a preset, then tune its shots, moves and timing. Each change goes to the '
           'mouse at once." align="right" textcolor="%s"/>' % DIM,
           '    </HorizontalLayout>',
           '    <HorizontalLayout height="44" childpadding="10">']
    for control, text in PRESETS:
        out.append('      <Button name="%s_%s" text="%s" width="124" %s/>' % (control, suffix, text, PRESET))
    out += ['    </HorizontalLayout>',
            '    <Control height="1" bkcolor="#FF2A3443"/>',
            '    <HorizontalLayout height="22" childpadding="14">',
            '      <Label text="Colour" width="52" textcolor="%s"/>' % DIM]
    for heading, _, width in fields:
        out.append('      <Label text="%s" width="%d" align="center" textcolor="%s"/>' % (heading, width, DIM))
    if is58k:
        out.append('      <Label text="Stop on release" width="140" textcolor="%s"/>' % DIM)
    out.append('    </HorizontalLayout>')
    for k in range(1, rows + 1):
        out += ['    <HorizontalLayout height="40" childpadding="14">',
                '      <Button name="%s" width="52" height="32" padding="0,4,0,4" bkcolor="#FFFF0000" '
                'bordercolor="#FF3A4556" bordersize="2"/>' % name('result_fire_color#', k)]
        for _, pattern, width in fields:
            out.append('      <Edit name="%s" width="%d" %s/>' % (name(pattern, k), width, EDIT))
        if is58k:
            out.append('      <CheckBox name="fire_stop_check_%d_58K" text="Stop" width="140" height="40" %s/>'
                       % (k, CHECK))
        out.append('    </HorizontalLayout>')
    out.append('    <Control height="1" bkcolor="#FF2A3443"/>')
    if not is58k:
        out.append('    <CheckBox name="keep_left_check_%s" text="Keep the left button held between shots" width="420" '
                   'height="30" %s/>' % (suffix, CHECK))
    out.append('    <Control/>')
    # The panel takes effect at once; the dialog buttons of the layout stay out of sight.
    for control in ('btn_ok', 'btn_cancel', 'closebtn'):
        out.append('    <Button name="%s" visible="false"/>' % (control if is58k else control + '_' + suffix))
    out += ['  </VerticalLayout>', '</Window>', '']
    return '\n'.join(out)


if __name__ == '__main__':
    suffix, output = sys.argv[1], sys.argv[2]
    with open(output, 'w', encoding='utf-8') as f:
        f.write(layout(suffix))
