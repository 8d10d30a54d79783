package org.velkor.cpp;

import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.GridLayout;
import java.awt.event.KeyEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.util.HashMap;
import java.util.Map;
import java.util.concurrent.CompletableFuture;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JDialog;
import javax.swing.JLabel;
import javax.swing.JPanel;
import javax.swing.KeyStroke;

/** Shows a question in the game's colours. Only Swing's thread comes here. */
final class QuestionWindow {
    private static final Map<String, JDialog> openByTitle = new HashMap<>();

    private final JDialog dialog = new JDialog();
    private final CompletableFuture<Boolean> answer;

    static void open(Question question, CompletableFuture<Boolean> answer) {
        JDialog earlier = openByTitle.get(question.title());
        if (earlier != null) {
            Log.debug("still asking " + question.title());
            earlier.toFront();
            answer.complete(false);
            return;
        }
        JDialog dialog = new QuestionWindow(question, answer).dialog;
        openByTitle.put(question.title(), dialog);
        dialog.setVisible(true);
        Log.debug("asking " + question.title());
    }

    private QuestionWindow(Question question, CompletableFuture<Boolean> answer) {
        this.answer = answer;
        dialog.setTitle(question.title());
        dialog.setContentPane(content(question));
        cancelOnCloseAndEscape();
        // The game's window is not Java's, so it cannot own this one and keep it in front.
        dialog.setAlwaysOnTop(true);
        dialog.setResizable(false);
        dialog.pack();
        dialog.setLocationRelativeTo(null);
    }

    private JPanel content(Question question) {
        JButton accept = button(question.acceptLabel(), Look.ACCEPT, true);
        dialog.getRootPane().setDefaultButton(accept);
        JPanel buttons = new JPanel(new GridLayout(1, 2, Look.GAP, 0));
        buttons.setOpaque(false);
        buttons.add(accept);
        buttons.add(button("取消", Look.CANCEL, false));

        JPanel content = new JPanel(new BorderLayout(0, Look.GAP * 2 / 3));
        content.setBackground(Look.BACKGROUND);
        content.setBorder(
            BorderFactory.createEmptyBorder(Look.GAP, Look.GAP * 2, Look.GAP, Look.GAP * 2));
        content.add(label(question.text(), 22, Look.TEXT), BorderLayout.NORTH);
        content.add(label(question.note(), 16, Look.NOTE), BorderLayout.CENTER);
        content.add(buttons, BorderLayout.SOUTH);
        return content;
    }

    private static JLabel label(String text, float size, Color color) {
        JLabel label = new JLabel(text, JLabel.CENTER);
        Look.styleText(label, size, color);
        return label;
    }

    private JButton button(String text, Color color, boolean accepts) {
        JButton button = Look.button(text, color);
        button.addActionListener(event -> close(accepts));
        return button;
    }

    private void cancelOnCloseAndEscape() {
        dialog.addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosing(WindowEvent event) {
                close(false);
            }
        });
        // On its release, which would otherwise reach the game as its back key.
        KeyStroke escape = KeyStroke.getKeyStroke(KeyEvent.VK_ESCAPE, 0, true);
        dialog.getRootPane().registerKeyboardAction(
            event -> close(false), escape, JComponent.WHEN_IN_FOCUSED_WINDOW);
    }

    private void close(boolean accepted) {
        openByTitle.remove(dialog.getTitle());
        dialog.dispose();
        answer.complete(accepted);
    }
}
