package org.velkor.cpp;

import java.awt.Color;
import java.awt.Font;
import java.awt.GraphicsEnvironment;
import java.awt.RenderingHints;
import java.util.Arrays;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.plaf.basic.BasicButtonUI;

/** The game's colours and lettering, for the host's own windows. */
final class Look {
    static final Color BACKGROUND = new Color(43, 33, 28);
    static final Color TEXT = new Color(255, 240, 214);
    static final Color NOTE = new Color(214, 184, 140);
    static final Color ACCEPT = new Color(160, 92, 24);
    static final Color CANCEL = new Color(84, 68, 58);
    static final Font FONT = chineseFont();
    static final int GAP = 24;

    private Look() {}

    static JButton button(String text, Color color) {
        JButton button = new JButton(text);
        button.setUI(new BasicButtonUI());
        styleText(button, 18, TEXT);
        button.setBackground(color);
        button.setBorder(BorderFactory.createEmptyBorder(GAP / 3, GAP, GAP / 3, GAP));
        return button;
    }

    static void styleText(JComponent component, float size, Color color) {
        component.setFont(FONT.deriveFont(size));
        component.setForeground(color);
        component.putClientProperty(
            RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
    }

    private static Font chineseFont() {
        Font preferred = new Font("Noto Sans CJK SC", Font.PLAIN, 1);
        if (coversChinese(preferred)) return preferred;
        Font[] installed = GraphicsEnvironment.getLocalGraphicsEnvironment().getAllFonts();
        return Arrays.stream(installed).filter(Look::coversChinese).findFirst().orElse(preferred);
    }

    private static boolean coversChinese(Font font) {
        return font.canDisplayUpTo("远征钻币") < 0;
    }
}
